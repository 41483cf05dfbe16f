/*
 * Checks LoadCompletionIndex, which learns descriptions and their codes from a ledger and from
 * that of the month before, if the folder holds it. Each test writes small CP932 files into a
 * temporary folder and asks the index for its size or its suggestions. The month before is learned
 * first, so that the ledger's own codes win.
 */
#include "core/completion/previous_month.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/encoding/cp932.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

TEST(PreviousMonthTest, FindsTheLedgerOfTheMonthBeforeInTheFolder) {
  const struct {
    const char* ledger;
    const char* previous;  // the file written beside the ledger
    size_t learned;        // descriptions: one of the previous month's, one of the ledger's
  } cases[] = {
      {"202612.vlm", "202611.vlm", 2},   {"202701.vlm", "202612.vlm", 2},
      {"200210.VLM", "200209.VLM", 2},   {"200210.vlm", "200209.Vlm", 2},
      {"200210.VLM", "200209.vlm", 2},   {"000101.vlm", "000012.vlm", 2},
      {"000001.vlm", "999912.vlm", 1},   {"202612.vlm", "202611.vlm.bak", 1},
      {"202612.vlm", "202610.vlm", 1},   {"家計202612.vlm", "家計202611.vlm", 1},
      {"2026-12.vlm", "2026-11.vlm", 1}, {"202612.txt", "202611.txt", 1},
  };
  // The two files have different descriptions, so a size of 2 means the month before was found and
  // 1 that only the ledger was read. 000101 goes back to 000012, but 000001 has no month before it
  // and does not wrap round to 999912.
  for (const auto& c : cases) {
    testing::TempFolder folder;
    testing::WriteBytes(folder / c.previous, EncodeCp932(u"2026/11/25,101,家賃,1\r\n").value());
    testing::WriteBytes(folder / c.ledger, EncodeCp932(u"2026/12/01,107,電話,1\r\n").value());
    EXPECT_EQ(LoadCompletionIndex(folder / c.ledger).size(), c.learned)
        << c.ledger << " beside " << c.previous;
  }
}

TEST(PreviousMonthTest, TheIndexKnowsThePreviousMonthThenTheLedger) {
  testing::TempFolder folder;
  testing::WriteBytes(
      folder / "202611.vlm",
      EncodeCp932(u"2026/11/25,101,家賃,80000\r\n2026/11/28,105,電気代,1\r\n").value());
  testing::WriteBytes(folder / "202612.vlm", EncodeCp932(u"2026/12/01,107,家賃,80000\r\n").value());
  testing::WriteBytes(folder / "other.vlm", EncodeCp932(u"2026/12/01,101,電車,1\r\n").value());
  // 家賃 has code 101 in November and 107 in December. The later one replaces the earlier, which
  // would turn round if the files were learned in the other order.
  EXPECT_EQ(LoadCompletionIndex(folder / "202612.vlm").Suggest(u"家"),
            (std::vector<Suggestion>{{u"家賃", u"107"}}));
  EXPECT_EQ(LoadCompletionIndex(folder / "202612.vlm").Suggest(u"電"),
            (std::vector<Suggestion>{{u"電気代", u"105"}}));
  // Not of the yyyymm form: only the ledger itself.
  EXPECT_EQ(LoadCompletionIndex(folder / "other.vlm").Suggest(u"電"),
            (std::vector<Suggestion>{{u"電車", u"101"}}));
  // The month before 202611 is missing: nothing from it, and no failure.
  EXPECT_EQ(LoadCompletionIndex(folder / "202611.vlm").size(), 2u);
  EXPECT_EQ(LoadCompletionIndex(folder / "missing.vlm").size(), 0u);
}

TEST(PreviousMonthTest, TheLedgersBytesAtHandStandForItsFile) {
  testing::TempFolder folder;
  testing::WriteBytes(folder / "202611.vlm", EncodeCp932(u"2026/11/28,105,電気代,1\r\n").value());
  testing::WriteBytes(folder / "202612.vlm", EncodeCp932(u"2026/12/01,107,電話,1\r\n").value());
  const std::string loaded =
      EncodeCp932(u"2026/12/01,101,電車,1\r\n2026/12/02,103,電車,1\r\n").value();
  const CompletionIndex index = LoadCompletionIndex(folder / "202612.vlm", loaded);
  // Of the two 電車 lines the last gives the code, 103. 電話, which only the file on disk holds, is
  // absent, while 電気代 still comes from November's file.
  EXPECT_EQ(index.Suggest(u"電"),
            (std::vector<Suggestion>{{u"電車", u"103"}, {u"電気代", u"105"}}));
  EXPECT_EQ(index.size(), 2u) << "the file itself is not read";
}

}  // namespace
}  // namespace velmora
