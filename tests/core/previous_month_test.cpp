/*
 * Checks how completion draws on two ledgers. PreviousMonthLedger derives the earlier file from a
 * yyyymm name; LoadCompletionIndex combines that month with the named ledger, whose code for a
 * name replaces the older one. The ledger's content comes from its file or from bytes the caller
 * already holds.
 */
#include "core/completion/previous_month.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/encoding/cp932.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

// Only the six digits change, so the folder and the case of the extension stay. January steps back
// a year: 202701 gives 202612. 000001 has no month before it in four-digit years, and text before
// the digits rules a name out.
TEST(PreviousMonthTest, NamesTheLedgerOfTheMonthBefore) {
  const struct {
    const char* ledger;
    std::optional<std::filesystem::path> previous;
  } cases[] = {
      {"/data/202612.vlm", "/data/202611.vlm"}, {"/data/202701.vlm", "/data/202612.vlm"},
      {"/data/200210.VLM", "/data/200209.VLM"}, {"202610.vlm", "202609.vlm"},
      {"/data/000101.vlm", "/data/000012.vlm"}, {"/data/000001.vlm", std::nullopt},
      {"/data/202613.vlm", std::nullopt},       {"/data/202600.vlm", std::nullopt},
      {"/data/2026-12.vlm", std::nullopt},      {"/data/20261.vlm", std::nullopt},
      {"/data/202612.txt", std::nullopt},       {"/data/202612.vlm.bak", std::nullopt},
      {"/data/家計202612.vlm", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(PreviousMonthLedger(c.ledger), c.previous) << c.ledger;
}

TEST(PreviousMonthTest, TheIndexKnowsThePreviousMonthThenTheLedger) {
  testing::TempFolder folder;
  testing::WriteBytes(
      folder / "202611.vlm",
      EncodeCp932(u"2026/11/25,101,家賃,80000\r\n2026/11/28,105,電気代,1\r\n").value());
  testing::WriteBytes(folder / "202612.vlm", EncodeCp932(u"2026/12/01,107,家賃,80000\r\n").value());
  testing::WriteBytes(folder / "other.vlm", EncodeCp932(u"2026/12/01,101,電車,1\r\n").value());
  // 家賃 has code 101 in November and 107 in December; the one suggestion must carry 107.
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
  // 電話 stands only in the file on disk, so it must not appear. 電車 occurs twice in the bytes and
  // keeps its last code, 103, while 電気代 still comes from the November file.
  EXPECT_EQ(index.Suggest(u"電"),
            (std::vector<Suggestion>{{u"電車", u"103"}, {u"電気代", u"105"}}));
  EXPECT_EQ(index.size(), 2u) << "the file itself is not read";
}

}  // namespace
}  // namespace velmora
