/*
 * Drives WriteFileAtomically through real files in a temporary folder, in both its forms: content
 * given whole, or appended to a ByteSink by a callback. The tests read the target back and also
 * count the folder's entries, since a temporary left behind would show only there. Failure cases
 * check that the call returns false and that what stood in the folder before is still there.
 */
#include "core/files/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/files/line_file.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

size_t EntryCount(const fs::path& folder) {
  // A default-constructed iterator marks the end; subfolders count as one entry and are not
  // entered.
  return static_cast<size_t>(std::distance(fs::directory_iterator(folder), {}));
}

TEST(WriteFileAtomically, CreatesOrReplacesTheWholeFileAndLeavesNoTemporary) {
  testing::TempFolder folder;
  const fs::path target = folder / "202610.vlm";
  // The longer content comes first, so that overwriting in place without cutting the file would
  // leave its tail after "new".
  ASSERT_TRUE(WriteFileAtomically(target, "a much longer old content\r\n"));
  ASSERT_TRUE(WriteFileAtomically(target, "new\r\n"));
  EXPECT_EQ(ReadWholeFile(target), "new\r\n");
  ASSERT_TRUE(WriteFileAtomically(target, ""));
  EXPECT_EQ(ReadWholeFile(target), "");
  EXPECT_EQ(EntryCount(folder.path()), 1u);
}

TEST(WriteFileAtomically, KeepsThePermissionsOfTheFileItReplaces) {
  testing::TempFolder folder;
  const fs::path target = folder / "vlm.ini";
  ASSERT_TRUE(WriteFileAtomically(target, "old"));
  // This is mode 0640, neither 0600 nor 0644, so a replacement created with one of those modes
  // would show.
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(WriteFileAtomically(target, "new"));
  EXPECT_EQ(fs::status(target).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(WriteFileAtomically, FailsWhenTheFolderIsMissing) {
  testing::TempFolder folder;
  EXPECT_FALSE(WriteFileAtomically(folder / "missing" / "file", "content"));
  EXPECT_EQ(EntryCount(folder.path()), 0u);
}

TEST(WriteFileAtomically, FailsOnADirectoryAndLeavesItAndNoTemporary) {
  testing::TempFolder folder;
  const fs::path target = folder / "taken";
  fs::create_directory(target);
  // The stream is a temporary, closed at the end of this statement, so the text is on file before
  // the write is tried.
  std::ofstream(target / "inside") << "kept";
  EXPECT_FALSE(WriteFileAtomically(target, "content"));
  EXPECT_TRUE(fs::is_directory(target));
  EXPECT_EQ(ReadWholeFile(target / "inside"), "kept");
  EXPECT_EQ(EntryCount(folder.path()), 1u);
}

// The content arrives in pieces of every size around the block the writer buffers: each byte
// lands once, in order.
TEST(WriteFileAtomically, WritesContentGivenInPiecesOfAnySize) {
  testing::TempFolder folder;
  constexpr size_t kBlock = size_t{1} << 20;
  // 17 MiB: written in stretches, the disk started on each while the next is written.
  const std::vector<size_t> sizes = {
      0, 1, 2, kBlock - 3, 5, kBlock, 1, 3 * kBlock + 7, 65535, 65536, 17 * kBlock + 1, 0, 4096};
  std::vector<std::string> pieces;
  std::string whole;
  for (size_t i = 0; i < sizes.size(); ++i) {
    std::string piece(sizes[i], static_cast<char>('a' + i));
    // A capital every 977 bytes breaks up the run of equal letters; 977 does not divide the block
    // size, so a block dropped or written twice shifts the pattern.
    for (size_t at = 0; at < piece.size(); at += 977) piece[at] = static_cast<char>('A' + i);
    whole += piece;
    pieces.push_back(std::move(piece));
  }
  for (int small = 0; small < 100000; ++small) whole += "1,2\r\n";
  const fs::path target = folder / "pieces.vlm";
  ASSERT_TRUE(WriteFileAtomically(target, [&](ByteSink& sink) {
    for (const std::string& piece : pieces) sink.Append(piece);
    for (int small = 0; small < 100000; ++small) sink.Append("1,2\r\n");
  }));
  // The blocks give 1 + 1 + 3 + 17 = 22, the two middle pieces 65535 + 65536 = 131071, and the
  // 100000 short lines five bytes each.
  EXPECT_EQ(fs::file_size(target), 22 * kBlock + 4109 + 131071 + 1 + 500000);
  // Compared inside EXPECT_TRUE so that a mismatch does not print over 22 MiB twice.
  EXPECT_TRUE(ReadWholeFile(target) == whole);
}

// While the content is written, the folder shows nothing new: a save killed then leaves no
// file behind where the file system makes files without a name (as the test folder's does).
TEST(WriteFileAtomically, TheContentBeingWrittenHasNoNameInTheFolder) {
  testing::TempFolder folder;
  const fs::path target = folder / "202612.vlm";
  ASSERT_TRUE(WriteFileAtomically(target, "old\r\n"));
  size_t entriesWhileWriting = 0;
  ASSERT_TRUE(WriteFileAtomically(target, [&](ByteSink& sink) {
    sink.Append("new\r\n");
    // Counted inside the callback, while the write is still under way; the one entry expected is
    // the old ledger, and a named temporary would make it two.
    entriesWhileWriting = EntryCount(folder.path());
  }));
  EXPECT_EQ(entriesWhileWriting, 1u);
  EXPECT_EQ(ReadWholeFile(target), "new\r\n");
  EXPECT_EQ(EntryCount(folder.path()), 1u);
}

}  // namespace
}  // namespace velmora
