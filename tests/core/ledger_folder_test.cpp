/*
 * Runs LedgerFolder against real files in a temporary folder: which months it lists, which file it
 * picks for a month, how it reads one in blocks and how it adds entries to one. Each test fills a
 * folder of its own and then uses the public calls. Reads go through ReadBlocks, which keeps the
 * blocks given to the visitor along with the MonthRead result, and Joined puts them together again
 * for comparison with the file. The tests of Add look at its result and at the disk afterwards.
 */
#include "core/folder/ledger_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/cp932_text.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

using testing::Cp932;
using testing::ReadBytes;
using testing::WriteBytes;

TEST(LedgerFolderTest, ListsTheMonthsThatHaveALedger) {
  testing::TempFolder folder;
  // The two spellings of 202610 are one month and must be listed once. 202413 has the month 13,
  // 20261 is a digit short, and the last name is not valid UTF-8, which must not end the listing.
  for (const char* name :
       {"202612.vlm", "202611.VLM", "202610.vlm", "202610.Vlm", "202413.vlm", "202612.vlm.bak",
        "家計.vlm", "vlmcode.ini", "20261.vlm", "bad\xff\xfe.vlm"}) {
    WriteBytes(folder / name, "");
  }
  std::filesystem::create_directory(folder / "202501.vlm");
  EXPECT_EQ(LedgerFolder(folder.path()).Months(),
            (std::vector<LedgerMonth>{{2026, 10}, {2026, 11}, {2026, 12}}));
  EXPECT_EQ(LedgerFolder(folder / "missing").Months(), std::vector<LedgerMonth>{});
}

TEST(LedgerFolderTest, NamesTheFileOfAMonth) {
  testing::TempFolder folder;
  for (const char* name : {"202612.vlm", "202611.VLM", "202610.vlm", "202610.VLM", "\xff.vlm"}) {
    WriteBytes(folder / name, "");
  }
  const struct {
    LedgerMonth month;
    const char* file;
  } cases[] = {
      {{2026, 12}, "202612.vlm"},  // as the program names it
      {{2026, 11}, "202611.VLM"},  // copied from Windows
      {{2026, 10}, "202610.vlm"},  // both: the program's own form
      {{2026, 9}, "202609.vlm"},   // none yet: the name a new one takes
  };
  const LedgerFolder months(folder.path());
  for (const auto& c : cases) EXPECT_EQ(months.FileOf(c.month), folder / c.file) << c.file;
}

// The blocks of a read, and how it ended.
struct Blocks {
  MonthRead read = MonthRead::NoFile;
  std::vector<std::string> blocks;
};

Blocks ReadBlocks(const LedgerFolder& folder, LedgerMonth month, size_t stopAfter = SIZE_MAX) {
  Blocks result;
  result.read = folder.Read(month, [&](std::string_view block) {
    result.blocks.emplace_back(block);
    // The block is counted before the test, so a stopAfter of 1 keeps one block and then ends the
    // read; the default lets every block through.
    return result.blocks.size() < stopAfter;
  });
  return result;
}

std::string Joined(const std::vector<std::string>& blocks) {
  std::string joined;
  for (const std::string& block : blocks) joined += block;
  return joined;
}

TEST(LedgerFolderTest, ReadsAMonthInBlocksOfWholeLines) {
  // Each line has 24 bytes. A block holds whole lines and at most kReadBuffer bytes, so where 24
  // does not divide the buffer size, three blocks fall short of this text and a fourth takes the
  // rest. The "x" added in the last case comes as a fifth block of its own.
  std::string large;
  while (large.size() < 3 * LedgerFolder::kReadBuffer) large += "2026/12/01,101,abc,100\r\n";
  const struct {
    const char* what;
    std::string bytes;
    size_t blocks;
  } cases[] = {
      {"empty", "", 0},
      {"one line without a break", "2026/12/01,101,a,1", 1},
      {"lines", "2026/12/01,101,a,1\r\n2026/12/02,101,b,2\r\n", 1},
      {"lone breaks", "a\rb\nc\r\n", 1},
      {"larger than the buffer", large, 4},
      {"a last line without a break", large + "x", 5},
  };
  for (const auto& c : cases) {
    testing::TempFolder folder;
    WriteBytes(folder / "202612.vlm", c.bytes);
    const Blocks read = ReadBlocks(LedgerFolder(folder.path()), {2026, 12});
    EXPECT_EQ(read.read, MonthRead::Read) << c.what;
    EXPECT_EQ(read.blocks.size(), c.blocks) << c.what;
    EXPECT_EQ(Joined(read.blocks), c.bytes) << c.what;
    for (size_t k = 0; k < read.blocks.size(); ++k) {
      EXPECT_LE(read.blocks[k].size(), LedgerFolder::kReadBuffer) << c.what;
      if (k + 1 < read.blocks.size()) {
        EXPECT_EQ(read.blocks[k].back(), '\n') << c.what;
      }
    }
  }
}

TEST(LedgerFolderTest, TellsAMonthThatCannotBeRead) {
  testing::TempFolder folder;
  WriteBytes(folder / "202601.vlm", std::string(LedgerFolder::kReadBuffer + 1, '\0'));
  // The first line is handed over before the overlong one is met, so a visitor may already have
  // blocks when the read ends as Unreadable.
  WriteBytes(folder / "202602.vlm",
             "2026/02/01,101,a,1\r\n" + std::string(LedgerFolder::kReadBuffer, 'x') + "\r\n");
  std::filesystem::create_directory(folder / "202603.vlm");
  // Opening a FIFO for reading normally waits for a writer, and none comes here, so a read that
  // opened it plainly would hang the test.
  ASSERT_EQ(mkfifo((folder / "202604.vlm").c_str(), 0600), 0);
  // The name is there but its target is not. That counts as Unreadable; NoFile is for a month
  // without such a name, as 202606 below.
  std::filesystem::create_symlink(folder / "gone.vlm", folder / "202605.vlm");
  const LedgerFolder months(folder.path());
  const struct {
    LedgerMonth month;
    MonthRead read;
    std::string blocks;
  } cases[] = {
      {{2026, 1}, MonthRead::Unreadable, ""},
      {{2026, 2}, MonthRead::Unreadable, "2026/02/01,101,a,1\r\n"},
      {{2026, 3}, MonthRead::Unreadable, ""},
      {{2026, 4}, MonthRead::Unreadable, ""},
      {{2026, 5}, MonthRead::Unreadable, ""},
      {{2026, 6}, MonthRead::NoFile, ""},
  };
  for (const auto& c : cases) {
    const Blocks read = ReadBlocks(months, c.month);
    EXPECT_EQ(read.read, c.read) << c.month.FileName();
    EXPECT_EQ(Joined(read.blocks), c.blocks) << c.month.FileName();
  }
}

TEST(LedgerFolderTest, AVisitThatStopsEndsTheRead) {
  testing::TempFolder folder;
  std::string large;
  while (large.size() < 3 * LedgerFolder::kReadBuffer) large += "2026/12/01,101,abc,100\r\n";
  WriteBytes(folder / "202612.vlm", large);
  // The file holds more than one block, yet the result is still Read: ending early by the
  // visitor's choice is no failure.
  const Blocks read = ReadBlocks(LedgerFolder(folder.path()), {2026, 12}, 1);
  EXPECT_EQ(read.read, MonthRead::Read);
  EXPECT_EQ(read.blocks.size(), 1u);
}

TEST(LedgerFolderTest, AddsEntriesToAMonthAndSavesItWithItsBackup) {
  testing::TempFolder folder;
  const std::string december = Cp932(u"2026/12/01,101,米,3000\r\n2026/12/20,102,電気,8000\r\n");
  WriteBytes(folder / "202612.vlm", december);
  const CategoryTable table = ParseCategoryTable(Cp932(u"101,食費\r\n102,光熱費\r\n"));
  const std::vector<NewEntry> entries = {{Cp932(u"2026/12/10,101,パン,300"), u"食費"},
                                         {Cp932(u"2026/12/31,102,ガス,4000"), u"光熱費"}};
  const LedgerFolder months(folder.path());

  // The new lines go in by date, not at the end: 12/10 lands between 12/01 and 12/20, and 12/31
  // follows the last one.
  EXPECT_EQ(months.Add({2026, 12}, entries, table, SaveChoices{}), DocumentSave::Saved);
  EXPECT_EQ(ReadBytes(folder / "202612.vlm"),
            Cp932(u"2026/12/01,101,米,3000\r\n2026/12/10,101,パン,300\r\n"
                  u"2026/12/20,102,電気,8000\r\n2026/12/31,102,ガス,4000\r\n"));
  EXPECT_EQ(ReadBytes(folder / "202612.vlm.bak"), december);

  // A month without a ledger gets a new one, with nothing to keep.
  EXPECT_EQ(
      months.Add({2027, 1}, {{Cp932(u"2027/01/05,101,餅,500"), u"食費"}}, table, SaveChoices{}),
      DocumentSave::Saved);
  EXPECT_EQ(ReadBytes(folder / "202701.vlm"), Cp932(u"2027/01/05,101,餅,500\r\n"));
  EXPECT_FALSE(std::filesystem::exists(folder / "202701.vlm.bak"));
  EXPECT_EQ(months.Months(), (std::vector<LedgerMonth>{{2026, 12}, {2027, 1}}));
}

TEST(LedgerFolderTest, AddsToTheMonthsOwnFileWithoutABackupWhenAskedSo) {
  testing::TempFolder folder;
  WriteBytes(folder / "202611.VLM", Cp932(u"2026/11/01,101,米,3000\r\n"));
  const CategoryTable table = ParseCategoryTable(Cp932(u"101,食費\r\n"));
  SaveChoices noBackup;
  noBackup.backup = false;
  EXPECT_EQ(LedgerFolder(folder.path())
                .Add({2026, 11}, {{Cp932(u"2026/11/02,101,パン,300"), u"食費"}}, table, noBackup),
            DocumentSave::Saved);
  EXPECT_EQ(ReadBytes(folder / "202611.VLM"),
            Cp932(u"2026/11/01,101,米,3000\r\n2026/11/02,101,パン,300\r\n"));
  // A second file in the program's own spelling would leave November with two ledgers, and FileOf
  // would then prefer the new one.
  EXPECT_FALSE(std::filesystem::exists(folder / "202611.vlm"));
  EXPECT_FALSE(std::filesystem::exists(folder / "202611.VLM.bak"));
}

TEST(LedgerFolderTest, AMonthThatCannotBeReadIsNotWritten) {
  testing::TempFolder folder;
  std::filesystem::create_directory(folder / "202612.vlm");
  const CategoryTable table = ParseCategoryTable(Cp932(u"101,食費\r\n"));
  // A directory has the month's name, so there is no ledger to add to. The result is nullopt
  // instead of a DocumentSave, and the directory stays.
  EXPECT_EQ(LedgerFolder(folder.path())
                .Add({2026, 12}, {{Cp932(u"2026/12/02,101,パン,300"), u"食費"}}, table, {}),
            std::nullopt);
  EXPECT_TRUE(std::filesystem::is_directory(folder / "202612.vlm"));
}

}  // namespace
}  // namespace velmora
