#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/files/atomic_file.h"
#include "core/files/line_file.h"
#include "core/ledger/ledger_file.h"
#include "support/temp_folder.h"

// Files of several MiB are read on a thread of their own while the lines already read are cut.
namespace velmora {
namespace {

namespace fs = std::filesystem;

CategoryTable Table() {
  CategoryTable table;
  table.categories = {{u"102", u"交際費"}, {u"103", u"交通費"}};
  return table;
}

// 6 MiB and more of lines from 20 to 26 bytes, so that the breaks fall at many places of the
// reads of 128 KiB, CR LF split between two of them included.
std::string LargeLedger() {
  std::string bytes;
  for (size_t i = 0; bytes.size() < 6 * 1024 * 1024; ++i) {
    bytes += "2026/12/02,102,a" + std::string(i % 7, 'b') + ",2\r\n";
  }
  return bytes;
}

// The lines of LargeLedger().
constexpr size_t kLines = 273'542;

TEST(LargeLedgerFile, ReadsEveryLineAndWritesBackTheSameBytes) {
  testing::TempFolder folder;
  const std::string file = LargeLedger();
  ASSERT_TRUE(WriteFileAtomically(folder / "large.vlm", file));
  const std::optional<Ledger> entries = ReadLedgerFile(folder / "large.vlm", Table());
  ASSERT_TRUE(entries.has_value());
  ASSERT_EQ(entries->size(), kLines);
  EXPECT_EQ(entries->LineBytes(0), "2026/12/02,102,a,2");
  EXPECT_EQ(entries->LineBytes(kLines - 1), "2026/12/02,102,abb,2");
  EXPECT_EQ(entries->Name(kLines - 1), u"交際費");
  ASSERT_EQ(WriteLedgerFile(folder / "copy.vlm", *entries), SaveResult::Saved);
  EXPECT_TRUE(ReadWholeFile(folder / "copy.vlm").value() == file);
}

TEST(LargeLedgerFile, ReadsWhatAFileGrewByAfterItWasOpened) {
  testing::TempFolder folder;
  ASSERT_TRUE(WriteFileAtomically(folder / "large.vlm", LargeLedger()));
  std::optional<LineBlockReader> reader = LineBlockReader::Open(folder / "large.vlm");
  ASSERT_TRUE(reader.has_value());
  std::ofstream(folder / "large.vlm", std::ios::binary | std::ios::app) << "2026/12/03,103,z,3";
  const std::optional<Ledger> entries = Ledger::Read(*reader, Table());
  ASSERT_TRUE(entries.has_value());
  ASSERT_EQ(entries->size(), kLines + 1);
  EXPECT_EQ(entries->LineBytes(kLines), "2026/12/03,103,z,3");
  EXPECT_EQ(entries->Name(kLines), u"交通費");
}

TEST(LargeLedgerFile, FailsWhenAFileWasShortenedAfterItWasOpened) {
  for (const uintmax_t cut : {uintmax_t{0}, uintmax_t{3'000'001}}) {
    testing::TempFolder folder;
    ASSERT_TRUE(WriteFileAtomically(folder / "large.vlm", LargeLedger()));
    std::optional<LineBlockReader> reader = LineBlockReader::Open(folder / "large.vlm");
    ASSERT_TRUE(reader.has_value());
    fs::resize_file(folder / "large.vlm", cut);
    EXPECT_FALSE(Ledger::Read(*reader, Table()).has_value()) << cut;
  }
}

}  // namespace
}  // namespace velmora
