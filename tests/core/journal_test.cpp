/*
 * Checks the journal that records the changes to an unsaved ledger and the replay that brings them
 * back after a crash. A journal starts with a base record naming the ledger file, followed by one
 * record for each change. Reading stops at the first record that is cut short or damaged and
 * reports how many bytes were whole. The recovery tests run a LedgerDocument with a journal
 * attached, end it without saving, and let a second document read the base file and apply the
 * changes in order.
 */
#include "core/document/journal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/document/ledger_document.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

// Fields that a kind of record does not use are passed as 0 or empty, so that whole records can be
// compared. The line is raw file bytes, while the name is UTF-16.
JournalRecord Record(JournalKind kind, uint64_t index, std::string line, std::u16string name,
                     std::string path) {
  JournalRecord record;
  record.kind = kind;
  record.index = index;
  record.line = std::move(line);
  record.name = std::move(name);
  record.path = std::move(path);
  return record;
}

// The order matters to the tests below: they cut or damage records by position and expect those in
// front to survive.
const std::vector<JournalRecord> kChanges = {
    Record(JournalKind::Add, 0, "2002/10/02,101,\x95\xd9\x93\x96,500", u"食費", ""),
    Record(JournalKind::Modify, 7, "2002/10/03,001,x,1", u"給料", ""),
    Record(JournalKind::Delete, 3, "", u"", ""),
    Record(JournalKind::Rename, 0, "", u"", "/home/u/家計簿/200210.vlm"),
};

class JournalTest : public ::testing::Test {
 protected:
  testing::TempFolder folder;
  // Members are initialised in the order of declaration, so the folder has to stay above the file
  // that is built from it.
  fs::path file = folder / "vlm.journal";

  // The base record must come first, since without it there is nothing to recover. The journal is
  // released at the end of this method, which lets a test claim the file again.
  void WriteAll() {
    const std::unique_ptr<Journal> journal = Journal::Claim(file);
    ASSERT_NE(journal, nullptr);
    journal->Append(Record(JournalKind::Base, 0, "", u"", "/data/led.vlm"));
    for (const JournalRecord& change : kChanges) journal->Append(change);
  }
};

TEST_F(JournalTest, ReadsBackTheBaseAndEveryChange) {
  WriteAll();
  const JournalContent content = ReadJournal(file);
  EXPECT_EQ(content.base, fs::path("/data/led.vlm"));
  EXPECT_EQ(content.changes, kChanges);
  EXPECT_EQ(content.wholeBytes, ReadBytes(file).size());
}

TEST_F(JournalTest, ARecordCutShortAtAnyByteIsIgnoredWithEverythingAfterIt) {
  WriteAll();
  const std::string whole = ReadBytes(file);
  // The start of the last record, found by taking its encoded size from the end. The loop runs
  // from there, where the record is gone entirely, to one byte short of the whole file.
  const size_t lastStart = whole.size() - EncodeJournalRecord(kChanges.back()).size();
  for (size_t cut = lastStart; cut < whole.size(); ++cut) {
    WriteBytes(file, whole.substr(0, cut));
    const JournalContent content = ReadJournal(file);
    ASSERT_EQ(content.changes.size(), 3u) << cut;
    EXPECT_EQ(content.changes[2], kChanges[2]) << cut;
    EXPECT_EQ(content.wholeBytes, lastStart) << cut;
  }
}

TEST_F(JournalTest, ADamagedRecordEndsTheReplayThere) {
  WriteAll();
  const std::string whole = ReadBytes(file);
  const size_t secondChange =
      EncodeJournalRecord(Record(JournalKind::Base, 0, "", u"", "/data/led.vlm")).size() +
      EncodeJournalRecord(kChanges[0]).size();
  // Damages the second change at three offsets inside it. The two changes after it are intact but
  // must be dropped as well, because each was made on the ledger the earlier ones had left.
  for (const size_t at : {secondChange + 3, secondChange + 9, secondChange + 20}) {
    std::string damaged = whole;
    // Flipping one bit guarantees that the byte differs, whatever it held before.
    damaged[at] = static_cast<char>(damaged[at] ^ 0x10);
    WriteBytes(file, damaged);
    EXPECT_EQ(ReadJournal(file).changes, std::vector<JournalRecord>{kChanges[0]}) << at;
  }
}

TEST_F(JournalTest, OneRunningCopyAtATimeHoldsTheJournal) {
  WriteAll();
  std::unique_ptr<Journal> first = Journal::Claim(file);
  ASSERT_NE(first, nullptr);
  // The claim fails although the same process holds the journal; destroying the first holder frees
  // it for the next claim.
  EXPECT_EQ(Journal::Claim(file), nullptr);
  EXPECT_EQ(ReadJournal(file).changes, kChanges) << "claiming keeps what the file holds";
  first.reset();
  EXPECT_NE(Journal::Claim(file), nullptr);
}

TEST_F(JournalTest, KeepFirstDropsWhatFollowsAndAppendsAfterIt) {
  WriteAll();
  // A byte count, not a number of records: the end of the second change, reached by taking the
  // last two records off the whole length. After KeepFirst the next append must continue exactly
  // there, so the delete vanishes and the rename follows the modify.
  const size_t two = ReadJournal(file).wholeBytes - EncodeJournalRecord(kChanges[3]).size() -
                     EncodeJournalRecord(kChanges[2]).size();
  std::unique_ptr<Journal> journal = Journal::Claim(file);
  journal->KeepFirst(two);
  journal->Append(kChanges[3]);
  EXPECT_EQ(ReadJournal(file).changes,
            (std::vector<JournalRecord>{kChanges[0], kChanges[1], kChanges[3]}));
}

// The bytes of a journal as this program writes them, kept so that a later version still
// reads what an earlier one left behind.
TEST(ReadJournal, ReadsTheFixtureOfEveryKindOfRecord) {
  const JournalContent content =
      ReadJournal(fs::path(VELMORA_FIXTURES_DIR) / "journal" / "changes.journal");
  EXPECT_EQ(content.base, fs::path("/home/u/200210.vlm"));
  const std::vector<JournalRecord> expected = {
      Record(JournalKind::Add, 0, "2002/10/02,101,\x95\xd9\x93\x96,500", u"食費", ""),
      Record(JournalKind::Modify, 1, "2002/10/03,001,x,1", u"給料", ""),
      Record(JournalKind::Delete, 0, "", u"", ""),
      Record(JournalKind::Undo, 0, "", u"", ""),
      Record(JournalKind::Redo, 0, "", u"", ""),
      Record(JournalKind::Rename, 0, "", u"", "/home/u/家計簿/200211.vlm"),
  };
  EXPECT_EQ(content.changes, expected);
  EXPECT_EQ(content.wholeBytes, 298u);  // the whole file
}

TEST_F(JournalTest, NothingToRecoverWithoutAWholeBaseRecord) {
  EXPECT_FALSE(ReadJournal(file).HasChanges()) << "missing";
  WriteBytes(file, "");
  EXPECT_FALSE(ReadJournal(file).HasChanges()) << "empty";
  // Both records are whole, but neither says which ledger they belong to.
  WriteBytes(file, EncodeJournalRecord(kChanges[0]) + EncodeJournalRecord(kChanges[1]));
  EXPECT_FALSE(ReadJournal(file).HasChanges()) << "no base first";
  WriteBytes(file, std::string(64, '\xff'));
  EXPECT_FALSE(ReadJournal(file).HasChanges()) << "noise";
}

CategoryTable Table() {
  CategoryTable table;
  table.categories = {{u"001", u"給料"}, {u"101", u"食費"}};
  return table;
}

// Renders each entry as its line, a bar and one star for each UTF-16 unit of its category name, so
// a name of two characters shows as "**".
std::string FileBytes(const LedgerDocument& document) {
  std::string bytes;
  for (size_t i = 0; i < document.ledger().size(); ++i) {
    bytes.append(document.ledger().LineBytes(i)).append("|");
    bytes.append(std::string(document.ledger().Name(i).size(), '*')).append("\n");
  }
  return bytes;
}

class JournalRecoveryTest : public JournalTest {
 protected:
  fs::path ledger = folder / "led.vlm";

  // A session that changes the ledger and ends without saving, as when it is killed.
  void ChangeWithoutSaving() {
    WriteBytes(ledger, "2002/10/01,101,a,1\r\n2002/10/03,101,c,3\r\n");
    LedgerDocument document;
    // Attached before Open so that the journal names this ledger as its base.
    document.AttachJournal(Journal::Claim(file));
    ASSERT_TRUE(document.Open(ledger, Table()));
    // Entries stay in date order, so the indexes shift as the changes are made. With a, b and c in
    // place, modifying entry 0 moves it to 10/04 behind c; deleting entry 1 then removes c, and e
    // goes last. What remains is b, A and e.
    document.Add("2002/10/02,101,b,2", u"食費");
    document.Modify(0, "2002/10/04,001,A,9", u"給料");
    document.Delete(1);
    document.Add("2002/10/05,101,e,5", u"食費");
  }
};

TEST_F(JournalRecoveryTest, ReplayGivesTheLedgerTheUserLastSawUnsaved) {
  ChangeWithoutSaving();
  LedgerDocument recovered;
  // The file on disk still holds a and c, since nothing was saved. The replay starts from it and
  // must repeat the same moves to reach the same three entries.
  recovered.Recover(ReadJournal(file), Table());
  EXPECT_EQ(FileBytes(recovered),
            "2002/10/02,101,b,2|**\n2002/10/04,001,A,9|**\n2002/10/05,101,e,5|**\n");
  EXPECT_EQ(recovered.path(), ledger);
  EXPECT_FALSE(recovered.IsSaved());
}

TEST_F(JournalRecoveryTest, ATornLastRecordLosesOnlyThatChange) {
  ChangeWithoutSaving();
  const std::string whole = ReadBytes(file);
  // Five bytes less leave the last record incomplete, so the added e is lost and the three changes
  // before it still apply.
  WriteBytes(file, whole.substr(0, whole.size() - 5));
  LedgerDocument recovered;
  recovered.Recover(ReadJournal(file), Table());
  EXPECT_EQ(FileBytes(recovered), "2002/10/02,101,b,2|**\n2002/10/04,001,A,9|**\n");
}

TEST_F(JournalRecoveryTest, TheChangesOfAVanishedFileReplayOntoAnEmptyLedgerOfThatFile) {
  LedgerDocument document;
  document.AttachJournal(Journal::Claim(file));
  WriteBytes(ledger, "2002/10/01,101,a,1\r\n");
  ASSERT_TRUE(document.Open(ledger, Table()));
  document.Add("2002/10/02,101,b,2", u"食費");
  document.Add("2002/10/03,101,c,3", u"食費");
  // The base file is gone, so its own entry cannot come back. The two added ones do, and the path
  // is kept so that a save can create the file again.
  fs::remove(ledger);
  LedgerDocument recovered;
  recovered.Recover(ReadJournal(file), Table());
  EXPECT_EQ(FileBytes(recovered), "2002/10/02,101,b,2|**\n2002/10/03,101,c,3|**\n");
  EXPECT_EQ(recovered.path(), ledger);
  EXPECT_FALSE(recovered.IsSaved());
}

TEST_F(JournalRecoveryTest, AChangeThatNoLongerAppliesEndsTheReplay) {
  ChangeWithoutSaving();
  // The file lost its lines since: the modify of entry 0 still applies, the delete of
  // entry 1 no longer does.
  WriteBytes(ledger, "");
  LedgerDocument recovered;
  recovered.Recover(ReadJournal(file), Table());
  // The add of b gives the one entry that the modify then turns into A. The delete finds no entry
  // 1 and stops the replay, so the add of e after it is not applied either, although it would fit.
  EXPECT_EQ(FileBytes(recovered), "2002/10/04,001,A,9|**\n");
}

TEST_F(JournalRecoveryTest, AFailedSaveAsMovesTheChangesToTheNewFile) {
  LedgerDocument document;
  document.AttachJournal(Journal::Claim(file));
  document.Add("2002/10/02,101,b,2", u"食費");
  // The folder "no" does not exist, so the write fails. The document has taken the new path all
  // the same, and the journal must follow it or the recovery would name the wrong file.
  ASSERT_EQ(document.SaveAs(folder / "no" / "such.vlm", {}), DocumentSave::WriteFailed);
  LedgerDocument recovered;
  recovered.Recover(ReadJournal(file), Table());
  EXPECT_EQ(recovered.path(), folder / "no" / "such.vlm");
  EXPECT_EQ(FileBytes(recovered), "2002/10/02,101,b,2|**\n");
}

struct Emptying {
  const char* what;
  void (*run)(LedgerDocument& document, const fs::path& folder);
};

// Each of these actions settles the fate of the unsaved changes, so offering them again after a
// crash would be wrong. Even opening a path where no file exists empties the journal.
TEST_F(JournalRecoveryTest, SaveNewOpenAndADeliberateDropLeaveNothingToRecover) {
  const Emptying cases[] = {
      {"Save", [](LedgerDocument& d, const fs::path&) { d.Save({}); }},
      {"New", [](LedgerDocument& d, const fs::path&) { d.New(); }},
      {"Open", [](LedgerDocument& d, const fs::path& f) { d.Open(f / "led.vlm", Table()); }},
      {"Open of a missing file",
       [](LedgerDocument& d, const fs::path& f) { d.Open(f / "gone.vlm", Table()); }},
      {"drop", [](LedgerDocument& d, const fs::path&) { d.DropJournal(); }},
  };
  for (const Emptying& c : cases) {
    // Written anew in each round because the Save case changes it. The document of the round
    // before is destroyed by now, which frees the journal for the next claim.
    WriteBytes(ledger, "2002/10/01,101,a,1\r\n");
    LedgerDocument document;
    document.AttachJournal(Journal::Claim(file));
    ASSERT_TRUE(document.Open(ledger, Table()));
    document.Add("2002/10/02,101,b,2", u"食費");
    // Proves that there was something to drop; otherwise the check for an empty file would show
    // nothing.
    ASSERT_TRUE(ReadJournal(file).HasChanges()) << c.what;
    c.run(document, folder.path());
    EXPECT_EQ(ReadBytes(file), "") << c.what;
    document.Add("2002/10/03,101,c,3", u"食費");
    // The journal stays attached after it is emptied, and the next change is recorded as the first
    // of a new series.
    EXPECT_EQ(ReadJournal(file).changes.size(), 1u) << c.what;
  }
}

}  // namespace
}  // namespace velmora
