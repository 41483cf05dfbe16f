/*
 * Checks that a file comes back as consecutive blocks that join to its exact bytes and are cut
 * only after whole line breaks. Each test writes a file, opens a reader and calls NextBlock()
 * until it gives an empty block. An empty block stands for the end and for a failure alike, so
 * Failed() has to be asked afterwards. Sizes lie around the 131072 bytes of one read, since the
 * hard cases are where two reads meet.
 */
#include "core/files/line_block_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace velmora {
namespace {

// The stream closes on return, so the bytes are flushed before a reader opens the file; binary
// mode keeps CR and LF as given.
void WriteInPlace(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> Blocks(LineBlockReader& reader) {
  std::vector<std::string> blocks;
  for (std::string_view block = reader.NextBlock(); !block.empty(); block = reader.NextBlock()) {
    blocks.emplace_back(block);
  }
  return blocks;
}

// Lines of 16 bytes, 8192 of them to a read of 128 KiB.
std::string SixteenByteLines(size_t count) {
  std::string bytes;
  for (size_t i = 0; i < count; ++i) bytes += "2026/12/01,1,a\r\n";
  return bytes;
}

TEST(LineBlockReader, GivesTheWholeFileInBlocksOfWholeLines) {
  testing::TempFolder folder;
  // 8191 lines of 16 bytes and one of 17 make 131073 bytes, so the first read ends between the CR
  // and the LF of the longer line.
  const std::string lines = SixteenByteLines(8191) + "2026/12/01,1,ab\r\n" + SixteenByteLines(3);
  const std::string cases[] = {lines, lines + "no break at the end", "\r\n", "a\rb\nc", ""};
  for (const std::string& bytes : cases) {
    WriteInPlace(folder / "file", bytes);
    std::optional<LineBlockReader> reader = LineBlockReader::Open(folder / "file");
    ASSERT_TRUE(reader.has_value());
    std::string joined;
    for (const std::string& block : Blocks(*reader)) {
      // A CR LF is never split: no block but the file's last starts with an LF.
      if (!joined.empty()) {
        EXPECT_NE(block.front(), '\n');
      }
      joined += block;
    }
    EXPECT_EQ(joined, bytes);
    EXPECT_FALSE(reader->Failed());
  }
}

TEST(LineBlockReader, SplitsAtTheLastWholeBreakOfEachRead) {
  testing::TempFolder folder;
  // An empty line first: the first read of 128 KiB then ends after a CR, which waits for its LF.
  WriteInPlace(folder / "file", "\n" + SixteenByteLines(8193));
  std::optional<LineBlockReader> reader = LineBlockReader::Open(folder / "file");
  ASSERT_TRUE(reader.has_value());
  const std::vector<std::string> blocks = Blocks(*reader);
  ASSERT_EQ(blocks.size(), 2u);
  // The leading LF and 8191 whole lines are 1 + 8191 * 16 = 131057 bytes. The 15 bytes read after
  // them end in a CR and go to the second block: 131089 - 131057 = 32.
  EXPECT_EQ(blocks[0].size(), 131057u);
  EXPECT_EQ(blocks[1].size(), 32u);
}

TEST(LineBlockReader, ReadsALineLongerThanABlock) {
  testing::TempFolder folder;
  // Longer than two reads (262144 bytes), so the line must be gathered over several reads before
  // its break is found.
  const std::string longLine(300000, 'x');
  WriteInPlace(folder / "file", "a\r\n" + longLine + "\r\nb");
  std::optional<LineBlockReader> reader = LineBlockReader::Open(folder / "file");
  ASSERT_TRUE(reader.has_value());
  const std::vector<std::string> blocks = Blocks(*reader);
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_EQ(blocks[0], "a\r\n");
  EXPECT_EQ(blocks[1], longLine + "\r\n");
  EXPECT_EQ(blocks[2], "b");
}

TEST(LineBlockReader, ReadsAFileThatReportsNoSizeAndRefusesWhatIsNoFile) {
  std::optional<LineBlockReader> status = LineBlockReader::Open("/proc/self/status");
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(status->NextBlock().starts_with("Name:"));
  testing::TempFolder folder;
  EXPECT_FALSE(LineBlockReader::Open(folder / "missing").has_value());
  EXPECT_FALSE(LineBlockReader::Open(folder.path()).has_value());
}

TEST(LineBlockReader, AFileShortenedWhileReadFailsInsteadOfEndingTheProgram) {
  testing::TempFolder folder;
  const std::filesystem::path file = folder / "file";
  // The second cut leaves 40 bytes after the first block, two whole lines and half of a third.
  // They still come out as one block before the reader reports the failure.
  const std::uintmax_t cuts[] = {0, 131072 + 40};
  for (const std::uintmax_t cut : cuts) {
    WriteInPlace(file, SixteenByteLines(30000));
    std::optional<LineBlockReader> reader = LineBlockReader::Open(file);
    ASSERT_TRUE(reader.has_value());
    EXPECT_EQ(reader->NextBlock().size(), 131072u);
    std::filesystem::resize_file(file, cut);
    EXPECT_EQ(Blocks(*reader).size(), cut == 0 ? 0u : 1u);
    EXPECT_TRUE(reader->Failed()) << cut;
  }
}

}  // namespace
}  // namespace velmora
