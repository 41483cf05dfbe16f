/*
 * Runs a ledger document against real files in a temporary folder and checks both what it reports
 * and which bytes end up on disk. A test usually writes a ledger, opens it, changes an entry and
 * saves; the save's outcome, the saved flag and the file's bytes must then agree. Saves that
 * cannot go ahead have to leave the old file as it was and the document unsaved. Several tests
 * alter the file or its permissions between loading and saving, so the order of those steps is
 * what they test.
 */
#include "core/document/ledger_document.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

CategoryTable Table() {
  CategoryTable table;
  table.categories = {{u"001", u"給料"}, {u"101", u"食費"}};
  return table;
}

// The gap at the 2nd is used by most tests: an entry b of that day lands between a and c. Each
// line is 20 bytes with its CR LF.
const std::string kTwoEntries = "2002/10/01,101,a,1\r\n2002/10/03,101,c,3\r\n";

// Copies each line's bytes into strings of their own, in ledger order and without line breaks, so
// a whole ledger compares in one expectation.
std::vector<std::string> Lines(const LedgerDocument& document) {
  std::vector<std::string> lines;
  for (size_t i = 0; i < document.ledger().size(); ++i)
    lines.emplace_back(document.ledger().LineBytes(i));
  return lines;
}

// The members depend on their order: `ledger` is built from `folder`, which must therefore be
// declared first.
class LedgerDocumentTest : public ::testing::Test {
 protected:
  testing::TempFolder folder;
  fs::path ledger = folder / "led.vlm";
  LedgerDocument document;

  // Writes the file anew and loads it again, so a loop can call this to start each case from the
  // same two entries. A failed ASSERT here leaves this helper, not the test that called it.
  void OpenTwoEntries() {
    WriteBytes(ledger, kTwoEntries);
    ASSERT_TRUE(document.Open(ledger, Table()));
  }
};

TEST_F(LedgerDocumentTest, EveryChangeMarksTheLedgerUnsavedUntilItIsSaved) {
  OpenTwoEntries();
  EXPECT_TRUE(document.IsSaved());
  document.Add("2002/10/02,101,b,2", u"食費");
  EXPECT_FALSE(document.IsSaved());
  EXPECT_EQ(document.Save({}), DocumentSave::Saved);
  EXPECT_TRUE(document.IsSaved());
  document.Delete(0);
  EXPECT_FALSE(document.IsSaved());
  EXPECT_EQ(document.Save({}), DocumentSave::Saved);
  // Entry 0 is b by now, as a was deleted. Its new date, the 9th, moves it behind c, which is the
  // order the file shows below.
  document.Modify(0, "2002/10/09,001,B,5", u"給料");
  EXPECT_FALSE(document.IsSaved());
  EXPECT_EQ(document.Save({}), DocumentSave::Saved);
  EXPECT_EQ(ReadBytes(ledger), "2002/10/03,101,c,3\r\n2002/10/09,001,B,5\r\n");
  // Index 0 twice: the entry left over moves up after the first delete. An empty ledger does not
  // count as saved when deletes emptied it.
  document.Delete(0);
  document.Delete(0);
  EXPECT_FALSE(document.IsSaved()) << "emptied by deletes";
}

// Among equal dates the entry put in last goes last. After the two adds the order is a, a2, b, c,
// so index 3 is c; dated the 1st, it moves behind a2 and before b.
TEST_F(LedgerDocumentTest, AddAndModifyKeepTheDateOrder) {
  OpenTwoEntries();
  document.Add("2002/10/02,101,b,2", u"食費");
  document.Add("2002/10/01,101,a2,1", u"食費");
  document.Modify(3, "2002/10/01,101,C,3", u"食費");
  EXPECT_EQ(Lines(document),
            (std::vector<std::string>{"2002/10/01,101,a,1", "2002/10/01,101,a2,1",
                                      "2002/10/01,101,C,3", "2002/10/02,101,b,2"}));
}

// A failed open does not fall back to the ledger that was open before: its entries, its path and
// its unsaved change are all gone.
TEST_F(LedgerDocumentTest, OpeningAMissingFileLeavesAnEmptySavedLedgerOfNoFile) {
  OpenTwoEntries();
  document.Add("2002/10/02,101,b,2", u"食費");
  EXPECT_FALSE(document.Open(folder / "gone.vlm", Table()));
  EXPECT_TRUE(document.ledger().empty());
  EXPECT_EQ(document.path(), fs::path());
  EXPECT_TRUE(document.IsSaved());
}

// Linux names are bytes: a ledger whose name is no UTF-8 is read, saved and backed up under
// its own bytes.
TEST_F(LedgerDocumentTest, ALedgerWhoseNameIsNoUtf8IsReadAndSavedUnderItsName) {
  // The bytes FF and FE occur in no valid UTF-8 text, so a conversion of the name on the way would
  // not give the same file.
  const fs::path file = folder / "bad\xFF\xFE.vlm";
  WriteBytes(file, kTwoEntries);
  ASSERT_TRUE(document.Open(file, Table()));
  EXPECT_EQ(document.path().native(), file.native());
  document.Delete(0);
  ASSERT_EQ(document.Save(SaveChoices{}), DocumentSave::Saved);
  EXPECT_EQ(ReadBytes(file), "2002/10/03,101,c,3\r\n");
  // The backup's name is the full file name with .bak added after .vlm, and the default choices
  // make one.
  EXPECT_EQ(ReadBytes(folder / "bad\xFF\xFE.vlm.bak"), kTwoEntries);
}

// The folder "no" does not exist, so the write fails. The document moves to the new path all the
// same, while the file it was loaded from keeps its two entries.
TEST_F(LedgerDocumentTest, AFailedSaveAsKeepsTheNewPathAndTheLedgerUnsaved) {
  OpenTwoEntries();
  document.Add("2002/10/02,101,b,2", u"食費");
  EXPECT_EQ(document.SaveAs(folder / "no" / "such.vlm", {}), DocumentSave::WriteFailed);
  EXPECT_EQ(document.path(), folder / "no" / "such.vlm");
  EXPECT_FALSE(document.IsSaved());
  EXPECT_EQ(ReadBytes(ledger), kTwoEntries);
}

// One thing done to the file behind the document's back, and what the next plain Save must answer.
// `change` is a plain function pointer, so the lambdas below can capture nothing and get the file
// as their argument.
struct DiskChange {
  const char* what;
  void (*change)(const fs::path& file);
  DocumentSave outcome;
};

// Sets the access and the modification time alike, in whole seconds, and leaves the bytes alone.
void SetModifiedTime(const fs::path& file, time_t seconds) {
  const utimbuf times{seconds, seconds};
  ASSERT_EQ(::utime(file.c_str(), &times), 0);
}

// A new time alone counts as a change, even with the same bytes. A removed file does not: there is
// nothing left to write over, so the save goes through.
const DiskChange kDiskChanges[] = {
    {"nothing", [](const fs::path&) {}, DocumentSave::Saved},
    {"a line added",
     [](const fs::path& file) { WriteBytes(file, kTwoEntries + "2002/10/04,101,d,4\r\n"); },
     DocumentSave::ChangedOnDisk},
    {"same size and time, other bytes",
     [](const fs::path& file) {
       // The times have to be read before the write, which changes them.
       struct stat before {};
       ::stat(file.c_str(), &before);
       // An x in place of the a keeps the file at 40 bytes, so size and time give no hint.
       WriteBytes(file, "2002/10/01,101,x,1\r\n2002/10/03,101,c,3\r\n");
       // Puts the times back to the nanosecond; utime, with its whole seconds, would leave a
       // difference to notice.
       const struct timespec times[2] = {before.st_atim, before.st_mtim};
       ::utimensat(AT_FDCWD, file.c_str(), times, 0);
     },
     DocumentSave::ChangedOnDisk},
    {"only the time", [](const fs::path& file) { SetModifiedTime(file, 1000000000); },
     DocumentSave::ChangedOnDisk},
    {"removed", [](const fs::path& file) { fs::remove(file); }, DocumentSave::Saved},
};

TEST_F(LedgerDocumentTest, SaveRefusesToWriteOverAChangeMadeByAnotherProgram) {
  for (const DiskChange& c : kDiskChanges) {
    OpenTwoEntries();
    document.Add("2002/10/02,101,b,2", u"食費");
    c.change(ledger);
    // Taken after the change and before the save, to show that a refused save leaves the other
    // program's bytes alone.
    const std::string onDisk = ReadBytes(ledger);
    EXPECT_EQ(document.Save({}), c.outcome) << c.what;
    if (c.outcome == DocumentSave::ChangedOnDisk) {
      EXPECT_EQ(ReadBytes(ledger), onDisk) << c.what;
      EXPECT_FALSE(document.IsSaved()) << c.what;
      // A refusal is not final: the same document saves once told to overwrite, so its entries
      // were kept.
      EXPECT_EQ(document.Save({.backup = true, .overwriteChangedFile = true}), DocumentSave::Saved)
          << c.what;
    }
    EXPECT_EQ(ReadBytes(ledger),
              "2002/10/01,101,a,1\r\n2002/10/02,101,b,2\r\n2002/10/03,101,c,3\r\n")
        << c.what;
    // What was just written is what the document now compares with.
    document.Add("2002/10/05,101,e,5", u"食費");
    EXPECT_EQ(document.Save({}), DocumentSave::Saved) << c.what;
  }
}

// The document notes what it wrote from the file it wrote: a change made after the save is
// a change all the same.
TEST_F(LedgerDocumentTest, AChangeMadeAfterASaveIsNoticedAtTheNextSave) {
  // Tried with and without a backup, as the document must compare with the newly written file in
  // both cases.
  for (const bool backup : {false, true}) {
    OpenTwoEntries();
    document.Add("2002/10/02,101,b,2", u"食費");
    ASSERT_EQ(document.Save({.backup = backup}), DocumentSave::Saved) << backup;
    WriteBytes(ledger, "2002/10/09,101,z,9\r\n");
    document.Add("2002/10/05,101,e,5", u"食費");
    EXPECT_EQ(document.Save({.backup = backup}), DocumentSave::ChangedOnDisk) << backup;
    EXPECT_EQ(ReadBytes(ledger), "2002/10/09,101,z,9\r\n") << backup;
  }
}

// A synchronising tool that brings another computer's version of a ledger may keep its size
// and its modification time; the change may lie anywhere in the file.
const DiskChange kChangesInTheMiddle[] = {
    {"replaced by a file of the same size and times",
     [](const fs::path& file) {
       std::string bytes = ReadBytes(file);
       bytes[bytes.size() / 2 + 7] = 'x';
       // The same folder keeps the rename within one file system, where it replaces the ledger in
       // one step.
       const fs::path other = file.parent_path() / "other.vlm";
       WriteBytes(other, bytes);
       struct stat before {};
       ::stat(file.c_str(), &before);
       const struct timespec times[2] = {before.st_atim, before.st_mtim};
       ::utimensat(AT_FDCWD, other.c_str(), times, 0);
       fs::rename(other, file);
     },
     DocumentSave::ChangedOnDisk},
    {"written in place with its time set back",
     [](const fs::path& file) {
       struct stat before {};
       ::stat(file.c_str(), &before);
       // Opened without O_TRUNC, so one byte is replaced and the size and the rest stay.
       const int fd = ::open(file.c_str(), O_WRONLY);
       ::pwrite(fd, "x", 1, before.st_size / 2 + 7);
       // The old times go back after the write, which would otherwise set a new modification time.
       const struct timespec times[2] = {before.st_atim, before.st_mtim};
       ::futimens(fd, times);
       ::close(fd);
     },
     DocumentSave::ChangedOnDisk},
};

TEST_F(LedgerDocumentTest, AChangeInTheMiddleOfALargeLedgerIsNoticedWhateverItsSizeAndTimes) {
  std::string large;
  // 1000 lines of 20 bytes put the changed byte about 10,000 bytes from either end, where a look
  // at the start and end alone would miss it.
  for (int i = 0; i < 1000; ++i) large += "2002/10/01,101,a,1\r\n";
  for (const DiskChange& c : kChangesInTheMiddle) {
    WriteBytes(ledger, large);
    ASSERT_TRUE(document.Open(ledger, Table()));
    document.Add("2002/10/02,101,b,2", u"食費");
    c.change(ledger);
    const std::string onDisk = ReadBytes(ledger);
    // The changes above do not check their system calls; this makes sure that the file did change
    // before the refusal is tested.
    ASSERT_NE(onDisk, large) << c.what;
    EXPECT_EQ(document.Save({}), c.outcome) << c.what;
    EXPECT_EQ(ReadBytes(ledger), onDisk) << c.what;
  }
}

// In a folder one may not write to, only the file itself can be written: in place, which a crash
// would leave torn. The user is asked once for the file.
TEST_F(LedgerDocumentTest, AFileThatCanOnlyBeWrittenInPlaceIsWrittenOnceTheUserAgrees) {
  const fs::path shared = folder / "shared";
  fs::create_directory(shared);
  WriteBytes(shared / "led.vlm", kTwoEntries);
  // The file is writable by everyone and the folder by no one: its bytes can be changed, but no
  // new file can be made beside it or renamed over it.
  ASSERT_EQ(::chmod((shared / "led.vlm").c_str(), 0666), 0);
  ASSERT_EQ(::chmod(shared.c_str(), 0555), 0);
  // Permissions do not bind the superuser, so the steps run without those rights. The callback
  // reports by its result, since ASSERT macros cannot be used in a function that returns a value.
  EXPECT_TRUE(testing::RunUnprivileged([&] {
    LedgerDocument shared_document;
    // A backup would be another new file in the folder that takes none.
    const SaveChoices noBackup{.backup = false};
    if (!shared_document.Open(shared / "led.vlm", Table())) return false;
    shared_document.Add("2002/10/02,101,b,2", u"食費");
    if (shared_document.Save(noBackup) != DocumentSave::NeedsInPlaceWrite) return false;
    if (ReadBytes(shared / "led.vlm") != kTwoEntries || shared_document.IsSaved()) return false;
    if (shared_document.Save({.backup = false, .writeInPlace = true}) != DocumentSave::Saved) {
      return false;
    }
    shared_document.Delete(0);
    // The same choices that were refused above now succeed: the consent given once holds for this
    // document's later saves.
    return shared_document.Save(noBackup) == DocumentSave::Saved;
  }));
  EXPECT_EQ(ReadBytes(shared / "led.vlm"), "2002/10/02,101,b,2\r\n2002/10/03,101,c,3\r\n");
}

// As a text editor does: the user made the file read-only after it was loaded, and only Save
// As writes the entries elsewhere. Permissions do not stop the superuser, whom this must stop
// as well.
TEST_F(LedgerDocumentTest, ALedgerMadeReadOnlyAfterItWasLoadedIsKeptAsItWas) {
  // Gives true when both saves are refused and the change is still unsaved. Overwriting a changed
  // file does not lift the read-only refusal. Run twice below, with the test's own rights and
  // without privileges.
  const auto refused = [this] {
    OpenTwoEntries();
    EXPECT_EQ(::chmod(ledger.c_str(), 0444), 0);
    document.Add("2002/10/02,101,b,2", u"食費");
    return document.Save({}) == DocumentSave::ReadOnly &&
           document.Save({.overwriteChangedFile = true}) == DocumentSave::ReadOnly &&
           !document.IsSaved();
  };
  EXPECT_TRUE(refused());
  EXPECT_EQ(document.SaveAs(folder / "copy.vlm", {}), DocumentSave::Saved);
  EXPECT_EQ(ReadBytes(folder / "copy.vlm"),
            "2002/10/01,101,a,1\r\n2002/10/02,101,b,2\r\n2002/10/03,101,c,3\r\n");
  // The second run starts by writing the ledger anew, which mode 0444 would forbid to an
  // unprivileged user.
  ASSERT_EQ(::chmod(ledger.c_str(), 0644), 0);
  EXPECT_TRUE(testing::RunUnprivileged(refused));
  EXPECT_EQ(ReadBytes(ledger), kTwoEntries);
  EXPECT_FALSE(fs::exists(folder / "led.vlm.bak"));
}

// The backup follows each save: after the second one it holds what the first wrote, not the file
// as first loaded.
TEST_F(LedgerDocumentTest, SavingKeepsThePreviousVersionAsTheBackup) {
  OpenTwoEntries();
  document.Add("2002/10/02,101,b,2", u"食費");
  ASSERT_EQ(document.Save({}), DocumentSave::Saved);
  EXPECT_EQ(ReadBytes(folder / "led.vlm.bak"), kTwoEntries);
  const std::string second = ReadBytes(ledger);
  document.Delete(0);
  ASSERT_EQ(document.Save({}), DocumentSave::Saved);
  EXPECT_EQ(ReadBytes(folder / "led.vlm.bak"), second);
  EXPECT_EQ(ReadBytes(ledger), "2002/10/02,101,b,2\r\n2002/10/03,101,c,3\r\n");
}

TEST_F(LedgerDocumentTest, WithoutTheBackupChoiceNoBackupIsMade) {
  OpenTwoEntries();
  document.Add("2002/10/02,101,b,2", u"食費");
  ASSERT_EQ(document.Save({.backup = false}), DocumentSave::Saved);
  EXPECT_FALSE(fs::exists(folder / "led.vlm.bak"));
}

// Nothing was opened and no file exists, so the default wish for a backup is neither met nor a
// reason to fail.
TEST_F(LedgerDocumentTest, ANewFileHasNoPreviousVersionToKeep) {
  document.Add("2002/10/02,101,b,2", u"食費");
  ASSERT_EQ(document.SaveAs(ledger, {}), DocumentSave::Saved);
  EXPECT_FALSE(fs::exists(folder / "led.vlm.bak"));
}

// Without its backup the save does not touch the ledger. The two names left in the folder at the
// end are led.vlm and the folder led.vlm.bak.
TEST_F(LedgerDocumentTest, ABackupThatCannotBeMadeStopsTheSave) {
  OpenTwoEntries();
  // A folder in the backup's place cannot be replaced by a file.
  fs::create_directories(folder / "led.vlm.bak" / "inside");
  document.Add("2002/10/02,101,b,2", u"食費");
  EXPECT_EQ(document.Save({}), DocumentSave::BackupFailed);
  EXPECT_EQ(ReadBytes(ledger), kTwoEntries);
  EXPECT_FALSE(document.IsSaved());
  EXPECT_TRUE(fs::is_directory(folder / "led.vlm.bak" / "inside"));
  // The new content, already written when the backup fails, leaves nothing behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

}  // namespace
}  // namespace velmora
