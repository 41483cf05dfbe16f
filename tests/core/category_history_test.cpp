/*
 * Checks how past ledger entries yield a category code for a description, first from ledger bytes
 * added by hand, then from the monthly files of a folder. Counts add up over the ledgers, and
 * half-width and full-width spellings count as one description.
 */
#include "core/import/category_history.h"

#include <gtest/gtest.h>

#include "support/cp932_text.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

using testing::Cp932;
using testing::WriteBytes;

TEST(CategoryHistory, GivesTheCodeMostOftenGivenToTheDescription) {
  // The flag picks the kind of code: マルエツ has 101 twice and 102 once, yet true gives 001.
  CategoryHistory history;
  history.AddLedger(Cp932(
      u"2026/09/01,101,ﾏﾙｴﾂ,2000\r\n2026/09/08,101,マルエツ,1800\r\n2026/09/15,102,マルエツ,300\r\n"
      u"2026/09/20,103,ひかり堂,500\r\n2026/09/25,001,ﾏﾙｴﾂ,100\r\n"));
  history.AddLedger(Cp932(u"2026/10/20,104,ひかり堂,700\r\n"));
  EXPECT_EQ(history.MostFrequent(u"マルエツ", false), u"101");
  EXPECT_EQ(history.MostFrequent(u"マルエツ", true), u"001");
  // Given as often, the later code counts.
  EXPECT_EQ(history.MostFrequent(u"ひかり堂", false), u"104");
  EXPECT_EQ(history.MostFrequent(u"書店", false), std::nullopt);
}

TEST(CategoryHistory, ReadsTheTwelveMonthsEndingWithTheLast) {
  testing::TempFolder folder;
  WriteBytes(folder / "202510.vlm", Cp932(u"2025/10/01,109,電気,5000\r\n"));
  WriteBytes(folder / "202511.vlm", Cp932(u"2025/11/01,103,電気,5000\r\n"));
  WriteBytes(folder / "202610.vlm", Cp932(u"2026/10/01,103,ガス,3000\r\n"));
  WriteBytes(folder / "202611.vlm", Cp932(u"2026/11/01,108,ガス,3000\r\n"));
  // The window is 202511 to 202610. Were 202611 read too, its 108 would tie for ガス and win as the
  // later code.
  const CategoryHistory history = ReadCategoryHistory(LedgerFolder(folder.path()), {2026, 10});
  EXPECT_EQ(history.MostFrequent(u"電気", false), u"103");
  EXPECT_EQ(history.MostFrequent(u"ガス", false), u"103");
}

}  // namespace
}  // namespace velmora
