/*
 * Exercises atomic replacement of a file and the backup kept beside a saved ledger, using real
 * files in temporary folders. Content goes in whole through WriteFileAtomically or piece by piece
 * through the callback given to SaveFile::Save, and the result is read back from the disk.
 * Counting the folder's entries reveals stray temporary files, and inode numbers tell a second
 * name of one file from a copy. BackupPath is also checked alone, since long names change the form
 * of the backup's name.
 */
#include "core/files/save_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/files/atomic_file.h"
#include "core/files/line_file.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

// The callback captures only a view, so the text must outlive the Save call; the callers here pass
// string literals.
SaveResult SaveWithBackup(const fs::path& file, std::string_view content) {
  return SaveFile::Save(file, [content](ByteSink& sink) { sink.Append(content); },
                        {.backup = true});
}

// The keyword struct is needed because the function stat hides the type of the same name. An
// ASSERT macro cannot be used in a function that returns a value, so a failed stat is recorded and
// the zeroed status is still returned.
ino_t Inode(const fs::path& file) {
  struct stat status {};
  EXPECT_EQ(::stat(file.c_str(), &status), 0) << file;
  return status.st_ino;
}

// The empty braces become a default-constructed directory_iterator, which is the end iterator. The
// walk is not recursive: a subfolder counts as one entry whatever it holds.
size_t EntryCount(const fs::path& folder) {
  return static_cast<size_t>(std::distance(fs::directory_iterator(folder), {}));
}

// Each content is shorter than the one before, down to empty, so bytes left over from a longer
// predecessor would show in the comparison.
TEST(WriteFileAtomically, CreatesOrReplacesTheWholeFileAndLeavesNoTemporary) {
  testing::TempFolder folder;
  const fs::path target = folder / "202610.vlm";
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
  // This is mode 0640. Under the common umask of 022 a file newly created with 0666 would get
  // 0644, so the replacement has to take its mode from the old file.
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(WriteFileAtomically(target, "new"));
  EXPECT_EQ(fs::status(target).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(WriteFileAtomically, FailsWhenTheFolderIsMissing) {
  testing::TempFolder folder;
  EXPECT_FALSE(WriteFileAtomically(folder / "missing" / "file", "content"));
  // Zero entries shows two things: the missing folder was not created on the way, and no temporary
  // landed in its parent.
  EXPECT_EQ(EntryCount(folder.path()), 0u);
}

TEST(WriteFileAtomically, FailsOnADirectoryAndLeavesItAndNoTemporary) {
  testing::TempFolder folder;
  const fs::path target = folder / "taken";
  fs::create_directory(target);
  // The unnamed stream is closed at the end of the statement, so the text is on the disk before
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
    // Piece i is a run of one letter, 'a' for the first size and 'm' for the thirteenth, so a
    // mix-up between pieces shows.
    std::string piece(sizes[i], static_cast<char>('a' + i));
    // Every 977th byte becomes a capital. As 977 does not divide a block of 2^20 bytes, the marks
    // sit at other offsets in each block, and a block lost, doubled or swapped inside one long
    // piece changes the text.
    for (size_t at = 0; at < piece.size(); at += 977) piece[at] = static_cast<char>('A' + i);
    whole += piece;
    // The piece must be added to the expected text before this move, which leaves it with
    // unspecified content.
    pieces.push_back(std::move(piece));
  }
  for (int small = 0; small < 100000; ++small) whole += "1,2\r\n";
  const fs::path target = folder / "pieces.vlm";
  ASSERT_EQ(SaveFile::Save(target,
                           [&](ByteSink& sink) {
                             for (const std::string& piece : pieces) sink.Append(piece);
                             for (int small = 0; small < 100000; ++small) sink.Append("1,2\r\n");
                           },
                           {}),
            SaveResult::Saved);
  // The sizes hold 1 + 1 + 3 + 17 = 22 blocks. The small remainders 1 + 2 - 3 + 5 + 1 + 7 + 1 +
  // 4096 make 4110, 65535 + 65536 make 131071, and 100000 rows of five bytes make 500000.
  EXPECT_EQ(fs::file_size(target), 22 * kBlock + 4109 + 131071 + 1 + 500000);
  // A plain truth check keeps a failure from printing two strings of over 22 MiB.
  EXPECT_TRUE(ReadWholeFile(target) == whole);
}

// While the content is written, the folder shows nothing new: a save killed then leaves no
// file behind where the file system makes files without a name (as the test folder's does).
TEST(WriteFileAtomically, TheContentBeingWrittenHasNoNameInTheFolder) {
  testing::TempFolder folder;
  const fs::path target = folder / "202612.vlm";
  ASSERT_TRUE(WriteFileAtomically(target, "old\r\n"));
  // Starting from zero makes the later check for one entry fail if the callback never runs.
  size_t entriesWhileWriting = 0;
  ASSERT_EQ(SaveFile::Save(target,
                           [&](ByteSink& sink) {
                             sink.Append("new\r\n");
                             entriesWhileWriting = EntryCount(folder.path());
                           },
                           {}),
            SaveResult::Saved);
  EXPECT_EQ(entriesWhileWriting, 1u);
  EXPECT_EQ(ReadWholeFile(target), "new\r\n");
  EXPECT_EQ(EntryCount(folder.path()), 1u);
}

TEST(SaveFileBackup, IsASecondNameForTheOldFileNotACopy) {
  testing::TempFolder folder;
  WriteBytes(folder / "led.vlm", "present\r\n");
  WriteBytes(folder / "led.vlm.bak", "older\r\n");
  // Taken before the save, because afterwards this name belongs to the new file.
  const ino_t present = Inode(folder / "led.vlm");
  EXPECT_EQ(SaveWithBackup(folder / "led.vlm", "new\r\n"), SaveResult::Saved);
  EXPECT_EQ(ReadBytes(folder / "led.vlm"), "new\r\n");
  EXPECT_EQ(ReadBytes(folder / "led.vlm.bak"), "present\r\n");
  EXPECT_EQ(Inode(folder / "led.vlm.bak"), present);
  // Nothing but the two names is left in the folder.
  EXPECT_EQ(EntryCount(folder.path()), 2u);
}

// A save killed between its backup and its rename leaves the backup a second name of the
// ledger: the next save finds the content kept already and leaves no temporary name beside it.
TEST(SaveFileBackup, ABackupThatIsTheLedgerItselfStaysAndNothingIsLeftBeside) {
  testing::TempFolder folder;
  WriteBytes(folder / "led.vlm", "present\r\n");
  // On POSIX, renaming one name of a file onto another name of the same file succeeds and does
  // nothing, so a temporary link moved onto this backup would stay behind. The final count of two
  // entries catches that.
  fs::create_hard_link(folder / "led.vlm", folder / "led.vlm.bak");
  EXPECT_EQ(SaveWithBackup(folder / "led.vlm", "new\r\n"), SaveResult::Saved);
  EXPECT_EQ(ReadBytes(folder / "led.vlm.bak"), "present\r\n");
  EXPECT_EQ(ReadBytes(folder / "led.vlm"), "new\r\n");
  EXPECT_EQ(EntryCount(folder.path()), 2u);
}

// The backup's temporary names are of the form of the save's own, for the backup's name.
TEST(SaveFileBackup, RemovesTheTemporaryNamesAKilledSaveLeftAndNothingElse) {
  testing::TempFolder folder;
  WriteBytes(folder / "led.vlm", "present\r\n");
  const std::vector<std::string> left = {
      ".~velmora.3ba065a10c75dc4a.0123456789abcdef.tmp",  // of led.vlm.bak
      ".~velmora.9597fbf871548e07.00000000ffffffff.tmp",  // of led.vlm
  };
  // A name goes only if its first group belongs to the ledger or its backup and its second is
  // sixteen hexadecimal digits; the second name here ends that group in "g".
  const std::vector<std::string> kept = {
      ".~velmora.d05f886ac6644036.0123456789abcdef.tmp",  // of other.vlm.bak
      ".~velmora.3ba065a10c75dc4a.0123456789abcdeg.tmp",  // not quite the form
      "led.vlm.bak.123.tmp",                              // another program's
  };
  for (const std::string& name : left) WriteBytes(folder / name, "left\r\n");
  for (const std::string& name : kept) WriteBytes(folder / name, "kept\r\n");
  EXPECT_EQ(SaveWithBackup(folder / "led.vlm", "new\r\n"), SaveResult::Saved);
  for (const std::string& name : left) EXPECT_FALSE(fs::exists(folder / name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(folder / name)) << name;
}

// The new content goes to the real file and the link stays a link, while the backup takes its name
// and folder from the link. The real folder therefore still holds one entry.
TEST(SaveFileBackup, ALinkIsFollowedToTheLedgerItNames) {
  testing::TempFolder folder;
  fs::create_directory(folder / "real");
  WriteBytes(folder / "real" / "led.vlm", "content\r\n");
  fs::create_symlink(folder / "real" / "led.vlm", folder / "link.vlm");
  EXPECT_EQ(SaveWithBackup(folder / "link.vlm", "new\r\n"), SaveResult::Saved);
  EXPECT_TRUE(fs::is_symlink(folder / "link.vlm"));
  EXPECT_EQ(ReadBytes(folder / "real" / "led.vlm"), "new\r\n");
  EXPECT_FALSE(fs::is_symlink(folder / "link.vlm.bak"));
  EXPECT_EQ(ReadBytes(folder / "link.vlm.bak"), "content\r\n");
  EXPECT_EQ(EntryCount(folder / "real"), 1u);
}

TEST(SaveFileBackup, ANewFileHasNothingToKeep) {
  testing::TempFolder folder;
  EXPECT_EQ(SaveWithBackup(folder / "led.vlm", "new\r\n"), SaveResult::Saved);
  EXPECT_FALSE(fs::exists(folder / "led.vlm.bak"));
  fs::create_directory(folder / "dir.vlm");
  // A directory as the target gives Failed, not BackupFailed, and gets no backup name.
  EXPECT_EQ(SaveWithBackup(folder / "dir.vlm", "new\r\n"), SaveResult::Failed);
  EXPECT_FALSE(fs::exists(folder / "dir.vlm.bak"));
}

TEST(SaveFileBackup, AFailureLeavesTheFileTheOldBackupAndNoStrayFile) {
  testing::TempFolder folder;
  WriteBytes(folder / "led.vlm", "old\r\n");
  // A directory that is not empty stands at the backup's name, so no file can be renamed over it.
  // The ledger must then keep its old content: a save whose backup fails does not go on to replace
  // the file.
  fs::create_directories(folder / "led.vlm.bak" / "inside");
  EXPECT_EQ(SaveWithBackup(folder / "led.vlm", "new\r\n"), SaveResult::BackupFailed);
  EXPECT_EQ(ReadBytes(folder / "led.vlm"), "old\r\n");
  EXPECT_TRUE(fs::is_directory(folder / "led.vlm.bak" / "inside"));
  EXPECT_EQ(EntryCount(folder.path()), 2u);
}

TEST(BackupPath, TheLedgerNameWithBakAdded) {
  EXPECT_EQ(BackupPath("/home/u/200210.vlm"), fs::path("/home/u/200210.vlm.bak"));
  EXPECT_EQ(BackupPath("led"), fs::path("led.bak"));
}

// The count is of pieces, not bytes: 83 times a character of three bytes gives 249 bytes.
std::string Repeated(std::string_view piece, size_t count) {
  std::string text;
  for (size_t i = 0; i < count; ++i) text += piece;
  return text;
}

// 255 bytes is as long as a name may be: ".bak" fits up to a name of 251 bytes.
TEST(BackupPath, ANameTooLongForBakAddedIsShortenedInAFormOfItsOwn) {
  // A name of 247 + 4 bytes still fits with ".bak", at 255. One byte more and it is cut to 234
  // bytes, followed by "~", sixteen digits and ".bak", again 255. In the last case 2 + 77 * 3 =
  // 233 bytes are kept, because a further character would reach 236.
  const struct {
    std::string name;
    std::string backup;
  } cases[] = {
      {Repeated("a", 247) + ".vlm", Repeated("a", 247) + ".vlm.bak"},
      {Repeated("a", 248) + ".vlm", Repeated("a", 234) + "~9aeb301bfae3e5cc.bak"},
      // Cut after the last whole character of three bytes: 254 bytes.
      {"xb" + Repeated("あ", 83) + ".vlm", "xb" + Repeated("あ", 77) + "~e7fb2d461b4bd3a0.bak"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BackupPath(fs::path("/home/u") / c.name), fs::path("/home/u") / c.backup)
        << c.name.size();
  }
}

TEST(SaveFileBackup, ALedgerWithANameOf255BytesIsSavedWithItsBackup) {
  testing::TempFolder folder;
  const std::string name = Repeated("a", 251) + ".vlm";
  WriteBytes(folder / name, "old\r\n");
  EXPECT_EQ(SaveWithBackup(folder / name, "new\r\n"), SaveResult::Saved);
  // The second save must arrive at the same shortened name and replace the first backup, or a
  // third entry would remain.
  EXPECT_EQ(SaveWithBackup(folder / name, "newer\r\n"), SaveResult::Saved);
  EXPECT_EQ(ReadBytes(folder / name), "newer\r\n");
  EXPECT_EQ(ReadBytes(BackupPath(folder / name)), "new\r\n");
  EXPECT_EQ(EntryCount(folder.path()), 2u);
}

}  // namespace
}  // namespace velmora
