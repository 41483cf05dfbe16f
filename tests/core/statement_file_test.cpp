/*
 * Writes files of several kinds into a temporary folder and checks that ReadStatementFile returns
 * either their bytes or the problem that stopped it.
 */
#include "core/import/statement_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

TEST(ReadStatementFile, ReadsARegularFileAndRefusesEverythingElse) {
  testing::TempFolder folder;
  testing::WriteBytes(folder / "card.csv", "a,1\r\n");
  EXPECT_EQ(ReadStatementFile(folder / "card.csv").bytes, "a,1\r\n");
  // Asserted, because without the pipe the name would merely be missing and give the same problem.
  // Opening a pipe that has no writer normally blocks, so a reader that did so would hang here.
  ASSERT_EQ(::mkfifo((folder / "pipe.csv").c_str(), 0600), 0);
  std::filesystem::create_directory(folder / "folder.csv");
  for (const char* name : {"pipe.csv", "folder.csv", "missing.csv"}) {
    EXPECT_EQ(ReadStatementFile(folder / name).problem, StatementFileProblem::NotReadable) << name;
  }
  EXPECT_EQ(StatementFileMessage(StatementFileProblem::NotReadable),
            u"明細のファイルを読めません。");
}

TEST(ReadStatementFile, RefusesAGigabyteWithoutReadingIt) {
  testing::TempFolder folder;
  const std::filesystem::path huge = folder / "huge.csv";
  // resize_file needs a file that exists.
  testing::WriteBytes(huge, "");
  // A sparse file: its size costs no disk.
  std::filesystem::resize_file(huge, size_t{1} << 30);
  EXPECT_EQ(ReadStatementFile(huge).problem, StatementFileProblem::TooLarge);
}

TEST(ReadStatementFile, TellsItsProgressAndStopsWhenCancelled) {
  testing::TempFolder folder;
  testing::WriteBytes(folder / "big.csv", std::string(3 << 20, 'x'));
  std::vector<size_t> told;
  // The callback hears the bytes read so far and the total, once per mebibyte: three calls for 3
  // << 20 bytes. Returning true lets the reading go on.
  const StatementFile whole = ReadStatementFile(folder / "big.csv", [&](size_t done, size_t total) {
    EXPECT_EQ(total, size_t{3} << 20);
    told.push_back(done);
    return true;
  });
  EXPECT_EQ(whole.bytes.size(), size_t{3} << 20);
  EXPECT_EQ(told, (std::vector<size_t>{1 << 20, 2 << 20, 3 << 20}));
  const StatementFile stopped =
      ReadStatementFile(folder / "big.csv", [](size_t, size_t) { return false; });
  // A cancelled reading hands back no partial bytes.
  EXPECT_EQ(stopped.problem, StatementFileProblem::Cancelled);
  EXPECT_TRUE(stopped.bytes.empty());
}

}  // namespace
}  // namespace velmora
