/*
 * Exercises KeepBackup on ledgers in a temporary folder, going through Keep, which returns only
 * the outcome. The tests tell a second name from a copy by inode number, and find stray files by
 * counting the folder's entries or looking for them by name. Setups include an old backup, a
 * backup already linked to the ledger, leftovers of a killed save, a symbolic link and a directory
 * in the way.
 */
#include "core/files/backup_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

// A backup as a save keeps it, the backup it replaces let go of at once.
BackupOutcome Keep(const fs::path& file) {
  // Being local, this is destroyed on return, so whatever it holds is released before the caller
  // looks at the folder.
  std::optional<DeferredRelease> previousBackup;
  return KeepBackup(file, previousBackup);
}

ino_t Inode(const fs::path& file) {
  struct stat status {};
  // A failed stat is reported but does not stop the test; the zeroed status then gives inode 0.
  EXPECT_EQ(::stat(file.c_str(), &status), 0) << file;
  return status.st_ino;
}

TEST(KeepBackup, TheBackupIsASecondNameForTheFileNotACopy) {
  testing::TempFolder folder;
  WriteBytes(folder / "led.vlm", "new\r\n");
  WriteBytes(folder / "led.vlm.bak", "old\r\n");
  EXPECT_EQ(Keep(folder / "led.vlm"), BackupOutcome::Kept);
  EXPECT_EQ(ReadBytes(folder / "led.vlm.bak"), "new\r\n");
  EXPECT_EQ(Inode(folder / "led.vlm.bak"), Inode(folder / "led.vlm"));
  // Nothing but the two names is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

// A save killed between its backup and its rename leaves the backup a second name of the
// ledger: the next backup finds the content kept already and leaves no fresh name beside it.
TEST(KeepBackup, ABackupThatIsTheLedgerItselfStaysAndNothingIsLeftBeside) {
  testing::TempFolder folder;
  WriteBytes(folder / "led.vlm", "present\r\n");
  fs::create_hard_link(folder / "led.vlm", folder / "led.vlm.bak");
  EXPECT_EQ(Keep(folder / "led.vlm"), BackupOutcome::Kept);
  EXPECT_EQ(ReadBytes(folder / "led.vlm.bak"), "present\r\n");
  // POSIX rename does nothing when both names are already the same file, so a fresh link renamed
  // over this backup would remain as a third entry.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

TEST(KeepBackup, RemovesTheFreshNamesAKilledSaveLeftAndNothingElse) {
  testing::TempFolder folder;
  WriteBytes(folder / "led.vlm", "new\r\n");
  // Only the first two have nothing but digits between "led.vlm.bak." and a final ".tmp". The
  // others differ by a letter, by having no digits, by a further ending or by another ledger's
  // name.
  for (const char* name : {"led.vlm.bak.123.tmp", "led.vlm.bak.9.tmp", "led.vlm.bak.x1.tmp",
                           "led.vlm.bak..tmp", "led.vlm.bak.12.tmp.keep", "other.vlm.bak.5.tmp"}) {
    WriteBytes(folder / name, "kept?\r\n");
  }
  EXPECT_EQ(Keep(folder / "led.vlm"), BackupOutcome::Kept);
  EXPECT_FALSE(fs::exists(folder / "led.vlm.bak.123.tmp"));
  EXPECT_FALSE(fs::exists(folder / "led.vlm.bak.9.tmp"));
  for (const char* name : {"led.vlm.bak.x1.tmp", "led.vlm.bak..tmp", "led.vlm.bak.12.tmp.keep",
                           "other.vlm.bak.5.tmp"}) {
    EXPECT_TRUE(fs::exists(folder / name)) << name;
  }
}

TEST(KeepBackup, ALinkIsFollowedToTheLedgerItNames) {
  testing::TempFolder folder;
  fs::create_directory(folder / "real");
  WriteBytes(folder / "real" / "led.vlm", "content\r\n");
  fs::create_symlink(folder / "real" / "led.vlm", folder / "link.vlm");
  EXPECT_EQ(Keep(folder / "link.vlm"), BackupOutcome::Kept);
  // Reading the backup would follow a link and still find the content, so this check is what rules
  // out a backup that is itself a link.
  EXPECT_FALSE(fs::is_symlink(folder / "link.vlm.bak"));
  EXPECT_EQ(ReadBytes(folder / "link.vlm.bak"), "content\r\n");
}

TEST(KeepBackup, WithoutAFileThereIsNothingToKeep) {
  testing::TempFolder folder;
  EXPECT_EQ(Keep(folder / "led.vlm"), BackupOutcome::NothingToKeep);
  EXPECT_FALSE(fs::exists(folder / "led.vlm.bak"));
  // A directory under the ledger's name counts as no file, not as a failure.
  fs::create_directory(folder / "dir.vlm");
  EXPECT_EQ(Keep(folder / "dir.vlm"), BackupOutcome::NothingToKeep);
}

TEST(KeepBackup, AFailureLeavesTheOldBackupAndNoStrayFile) {
  testing::TempFolder folder;
  WriteBytes(folder / "led.vlm", "new\r\n");
  // A directory that is not empty holds the backup's name, and a file cannot be renamed over it.
  fs::create_directories(folder / "led.vlm.bak" / "inside");
  EXPECT_EQ(Keep(folder / "led.vlm"), BackupOutcome::Failed);
  EXPECT_TRUE(fs::is_directory(folder / "led.vlm.bak" / "inside"));
  // The two entries are the ledger and that directory; "inside" is not counted.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

TEST(BackupPath, TheLedgerNameWithBakAdded) {
  // The ending is added after the existing extension, which stays, and a name without one gets it
  // too.
  EXPECT_EQ(BackupPath("/home/u/200210.vlm"), fs::path("/home/u/200210.vlm.bak"));
  EXPECT_EQ(BackupPath("led"), fs::path("led.bak"));
}

}  // namespace
}  // namespace velmora
