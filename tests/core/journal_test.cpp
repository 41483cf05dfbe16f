/*
 * Checks that the changes of an unsaved ledger survive in a journal file and can be put onto the
 * ledger again. The first tests use the journal alone: Journal::Claim gives the writer, Append
 * adds records, and ReadJournal parses the file, also after it was cut, altered or met a full
 * disk. The recovery tests attach a journal to a LedgerDocument, change it, and hand what
 * ReadJournal returns to Recover on a fresh document. A claim must be let go before the same path
 * can be claimed again. Replay rests on record numbers without a gap and on fingerprints of the
 * ledger file.
 */
#include "core/document/journal.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/document/ledger_document.h"
#include "core/ledger/ledger_file.h"
#include "support/file_bytes.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

// Sets the fields that tests vary and leaves number, old and disk at their defaults. A test that
// needs one of those sets it afterwards, or passes the list through Numbered.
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

// Samples for reading back, not for applying: index 7 and index 3 belong to no ledger here. The
// line of the first holds raw bytes that are not valid UTF-8, while the name is UTF-16 and the
// path is plain bytes, so a reader that converted the line would fail the comparison.
const std::vector<JournalRecord> kChanges = {
    Record(JournalKind::Add, 0, "2002/10/02,101,\x95\xd9\x93\x96,500", u"食費", ""),
    Record(JournalKind::Modify, 7, "2002/10/03,001,x,1", u"給料", ""),
    Record(JournalKind::Delete, 3, "", u"", ""),
    Record(JournalKind::Rename, 0, "", u"", "/home/u/家計簿/200210.vlm"),
};

// The records as a journal numbers them, the base being 0.
std::vector<JournalRecord> Numbered(std::vector<JournalRecord> records) {
  // The list was taken by value, so kChanges itself stays unnumbered. Its four records become 1,
  // 2, 3 and 4 in the copy.
  for (size_t i = 0; i < records.size(); ++i) records[i].number = i + 1;
  return records;
}

class JournalTest : public ::testing::Test {
 protected:
  testing::TempFolder folder;
  // Built from folder, so it has to be declared after it: members are initialized in the order of
  // their declaration.
  fs::path file = folder / "vlm.journal";

  // Leaves a complete journal behind: the base, then the changes in order. The writer is a local,
  // so its claim ends on return and a test can claim the file itself.
  void WriteAll() {
    const std::unique_ptr<Journal> journal = Journal::Claim(file).journal;
    ASSERT_NE(journal, nullptr);
    journal->Append(Record(JournalKind::Base, 0, "", u"", "/data/led.vlm"));
    for (const JournalRecord& change : kChanges) journal->Append(change);
  }
};

TEST_F(JournalTest, ReadsBackTheBaseAndEveryChange) {
  WriteAll();
  const JournalContent content = ReadJournal(file);
  EXPECT_EQ(content.base, fs::path("/data/led.vlm"));
  EXPECT_EQ(content.changes, Numbered(kChanges));
  EXPECT_EQ(content.baseDisk, std::nullopt);
  EXPECT_FALSE(content.damaged);
}

TEST_F(JournalTest, ARecordCutShortAtAnyByteIsIgnoredWithEverythingAfterIt) {
  WriteAll();
  const std::string whole = ReadBytes(file);
  // The size comes from an unnumbered copy of the last record, while the file holds it with number
  // 4. The offset is right as long as the number does not alter the encoded length.
  const size_t lastStart = whole.size() - EncodeJournalRecord(kChanges.back()).size();
  // The first cut falls exactly between two records and removes the fourth one whole; the later
  // cuts leave from one byte of it up to all but its last. In every case the three records before
  // it must remain.
  for (size_t cut = lastStart; cut < whole.size(); ++cut) {
    WriteBytes(file, whole.substr(0, cut));
    const JournalContent content = ReadJournal(file);
    ASSERT_EQ(content.changes.size(), 3u) << cut;
    EXPECT_EQ(content.changes[2], Numbered(kChanges)[2]) << cut;
  }
}

TEST_F(JournalTest, ADamagedRecordEndsTheReplayThere) {
  WriteAll();
  const std::string whole = ReadBytes(file);
  JournalRecord base = Record(JournalKind::Base, 0, "", u"", "/data/led.vlm");
  base.number = 0;
  // Offset of the second change: the base and the first change come before it. Both are encoded
  // with the numbers they have in the file, 0 and 1.
  const size_t secondChange =
      EncodeJournalRecord(base).size() + EncodeJournalRecord(Numbered(kChanges)[0]).size();
  // One flipped bit at three depths of the second change. The third and fourth changes are still
  // intact behind it, yet they must not be returned, because they were made on a list that
  // includes the second.
  for (const size_t at : {secondChange + 3, secondChange + 9, secondChange + 20}) {
    std::string damaged = whole;
    damaged[at] = static_cast<char>(damaged[at] ^ 0x10);
    WriteBytes(file, damaged);
    EXPECT_EQ(ReadJournal(file).changes, std::vector<JournalRecord>{Numbered(kChanges)[0]}) << at;
  }
}

TEST_F(JournalTest, OneRunningCopyAtATimeHoldsTheJournal) {
  WriteAll();
  std::unique_ptr<Journal> first = Journal::Claim(file).journal;
  ASSERT_NE(first, nullptr);
  // A claim that fails because the journal is held is no fault: heldByAnotherCopy is set and fault
  // stays empty. A caller can thus tell it from a path that cannot be used, where it is the other
  // way round.
  const JournalClaim second = Journal::Claim(file);
  EXPECT_EQ(second.journal, nullptr);
  EXPECT_TRUE(second.heldByAnotherCopy);
  EXPECT_EQ(second.fault, std::nullopt);
  EXPECT_EQ(ReadJournal(file).changes, Numbered(kChanges)) << "claiming keeps what the file holds";
  first.reset();
  EXPECT_NE(Journal::Claim(file).journal, nullptr);
}

// A write that fails on a full disk is told, and uses up its record's number: a later record
// that gets through is not replayed after the gap, since it was made on a list the journal
// no longer describes.
TEST_F(JournalTest, AWriteThatFailsIsToldAndEndsWhatIsReadThere) {
  // Lies beside the small disk and not on it, so that copying does not need space there and the
  // parent can read the result once the child has ended.
  const fs::path copy = folder / "journal.copy";
  // The body reports through its return value, which the parent compares with 0. Each of the codes
  // 10 to 14 belongs to one step, so a failure shows where the child stopped.
  const int status =
      testing::FillableDisk::RunInChild(folder / "disk", [&](testing::FillableDisk& disk) {
        const fs::path inside = disk.folder() / "vlm.journal";
        std::unique_ptr<Journal> journal = Journal::Claim(inside).journal;
        if (!journal) return 10;
        journal->Append(Record(JournalKind::Base, 0, "", u"", "/data/led.vlm"));
        journal->Append(kChanges[0]);
        disk.Fill();
        // Larger than what is left of the page the journal already has.
        journal->Append(Record(JournalKind::Add, 0, std::string(6000, 'x'), u"", ""));
        // With space free again the next Append can reach the file. Without this the gap in the
        // numbers would not be put to the test, since nothing would follow it.
        disk.Free();
        if (journal->fault() != JournalFault::NoSpace) return 11;
        // The base has 0, kChanges[0] has 1 and the failed record used up 2, so this one is
        // written as 3. The reader expects 2 after 1 and stops, which leaves kChanges[0] as the
        // one change in the copy.
        journal->Append(kChanges[2]);
        journal->Sync();
        // Told until the journal is emptied, not after.
        if (journal->fault() != JournalFault::NoSpace) return 12;
        std::error_code failed;
        // Has to come before Clear, which empties the journal and also resets the fault. The error
        // code is kept and returned last, so that the check of Clear still runs.
        fs::copy_file(inside, copy, failed);
        journal->Clear();
        if (journal->fault().has_value()) return 13;
        return failed ? 14 : 0;
      });
  ASSERT_EQ(status, 0);
  EXPECT_EQ(ReadJournal(copy).changes, std::vector<JournalRecord>{Numbered(kChanges)[0]});
}

TEST_F(JournalTest, WhatIsNoRegularFileIsRefusedAtOnce) {
  struct Case {
    const char* what;
    void (*make)(const fs::path& file, const fs::path& folder);
  };
  // The last case links to an ordinary empty file and is refused as well, so it is the path itself
  // that must be a regular file, not what a link leads to.
  const Case cases[] = {
      {"a FIFO",
       [](const fs::path& f, const fs::path&) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
      {"a folder", [](const fs::path& f, const fs::path&) { fs::create_directory(f); }},
      {"a link to /dev/zero",
       [](const fs::path& f, const fs::path&) { fs::create_symlink("/dev/zero", f); }},
      {"a link to a file",
       [](const fs::path& f, const fs::path& d) {
         WriteBytes(d / "elsewhere", "");
         fs::create_symlink(d / "elsewhere", f);
       }},
  };
  for (const Case& c : cases) {
    // The cases use the same path in turn. For a link, remove_all deletes the link and not its
    // target, so /dev/zero and the linked file are left alone.
    fs::remove_all(file);
    c.make(file, folder.path());
    const JournalClaim claim = Journal::Claim(file);
    EXPECT_EQ(claim.journal, nullptr) << c.what;
    EXPECT_EQ(claim.fault, JournalFault::NotRegular) << c.what;
    EXPECT_FALSE(claim.heldByAnotherCopy) << c.what;
  }
}

// Separates two states that both give no base: an empty file, where there was nothing to lose, and
// bytes that do not form a whole base record, which are reported as damaged so that a caller can
// keep them.
TEST_F(JournalTest, ABaseOfNoWholeRecordIsDamageToKeepNotNothing) {
  WriteBytes(file, "");
  EXPECT_FALSE(ReadJournal(file).damaged) << "empty";
  WriteBytes(file, std::string(64, '\xff'));
  EXPECT_TRUE(ReadJournal(file).damaged) << "noise";
  fs::remove(file);
  WriteAll();
  const std::string whole = ReadBytes(file);
  WriteBytes(file, whole.substr(0, 10));
  EXPECT_TRUE(ReadJournal(file).damaged) << "a base cut short";
}

// The bytes of a journal as this program writes them, kept so that a later version still
// reads what an earlier one left behind.
TEST(ReadJournal, ReadsTheFixtureOfEveryKindOfRecord) {
  const JournalContent content =
      ReadJournal(fs::path(VELMORA_FIXTURES_DIR) / "journal" / "changes.journal");
  EXPECT_EQ(content.base, fs::path("/home/u/200210.vlm"));
  // Not passed through Numbered: the records of this older form carry no number, so they must come
  // back with the default one and still all be read, although nothing shows their order but their
  // place.
  const std::vector<JournalRecord> expected = {
      Record(JournalKind::Add, 0, "2002/10/02,101,\x95\xd9\x93\x96,500", u"食費", ""),
      Record(JournalKind::Modify, 1, "2002/10/03,001,x,1", u"給料", ""),
      Record(JournalKind::Delete, 0, "", u"", ""),
      Record(JournalKind::Undo, 0, "", u"", ""),
      Record(JournalKind::Redo, 0, "", u"", ""),
      Record(JournalKind::Rename, 0, "", u"", "/home/u/家計簿/200211.vlm"),
  };
  EXPECT_EQ(content.changes, expected);
  EXPECT_EQ(content.baseDisk, std::nullopt) << "a journal of an earlier version";
}

// The same of the journal as this version writes it: every record numbered, a modify and a
// delete naming the entry they changed.
TEST(ReadJournal, ReadsTheNumberedFixtureOfEveryKindOfRecord) {
  const JournalContent content =
      ReadJournal(fs::path(VELMORA_FIXTURES_DIR) / "journal" / "numbered.journal");
  EXPECT_EQ(content.base, fs::path("/home/u/200210.vlm"));
  EXPECT_EQ(content.baseDisk, std::nullopt);
  JournalRecord modify = Record(JournalKind::Modify, 1, "2002/10/03,001,x,1", u"給料", "");
  modify.old = "2002/10/01,001,y,2";
  JournalRecord remove = Record(JournalKind::Delete, 0, "", u"", "");
  remove.old = "2002/10/02,101,\x95\xd9\x93\x96,500";
  const std::vector<JournalRecord> expected = Numbered({
      Record(JournalKind::Add, 0, "2002/10/02,101,\x95\xd9\x93\x96,500", u"食費", ""),
      modify,
      remove,
      Record(JournalKind::Undo, 0, "", u"", ""),
      Record(JournalKind::Redo, 0, "", u"", ""),
      Record(JournalKind::AddAll, 2, "2002/10/25,001,pay,5\n2002/10/31,102,rent,8\n",
             u"給料\n家賃\n", ""),
      Record(JournalKind::Rename, 0, "", u"", "/home/u/家計簿/200211.vlm"),
      Record(JournalKind::Saved, 0, "", u"", "/home/u/家計簿/200211.vlm"),
  });
  EXPECT_EQ(content.changes, expected);
  EXPECT_TRUE(content.HasChanges());
}

TEST_F(JournalTest, NothingToRecoverWithoutAWholeBaseRecord) {
  EXPECT_FALSE(ReadJournal(file).HasChanges()) << "missing";
  WriteBytes(file, "");
  EXPECT_FALSE(ReadJournal(file).HasChanges()) << "empty";
  // Whole, well-formed changes are not enough. Without a base in front there is no telling which
  // ledger they belong to.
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

// Writes a ledger as text, one entry a line: its bytes, a bar, and one star for each UTF-16 unit
// of its name. Both names in Table have two units and give "**", so a lost name shows but a
// swapped one does not.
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
    // Entries stay in date order, which decides the indexes below. From a, c the first Add gives
    // a, b, c; Modify(0) turns a into A of the 4th, giving b, c, A; Delete(1) removes c; the last
    // Add gives b, A, e.
    WriteBytes(ledger, "2002/10/01,101,a,1\r\n2002/10/03,101,c,3\r\n");
    LedgerDocument document;
    document.AttachJournal(Journal::Claim(file).journal);
    ASSERT_TRUE(document.Open(ledger, Table()));
    document.Add("2002/10/02,101,b,2", u"食費");
    document.Modify(0, "2002/10/04,001,A,9", u"給料");
    document.Delete(1);
    document.Add("2002/10/05,101,e,5", u"食費");
  }
};

TEST_F(JournalRecoveryTest, ReplayGivesTheLedgerTheUserLastSawUnsaved) {
  ChangeWithoutSaving();
  LedgerDocument recovered;
  // The ledger file still holds a and c, since nothing was saved. Recover starts from that file
  // and repeats the four changes to get b, A, e.
  recovered.Recover(ReadJournal(file), Table());
  EXPECT_EQ(FileBytes(recovered),
            "2002/10/02,101,b,2|**\n2002/10/04,001,A,9|**\n2002/10/05,101,e,5|**\n");
  EXPECT_EQ(recovered.path(), ledger);
  EXPECT_FALSE(recovered.IsSaved());
}

TEST_F(JournalRecoveryTest, ATornLastRecordLosesOnlyThatChange) {
  ChangeWithoutSaving();
  const std::string whole = ReadBytes(file);
  // Five bytes less make the last record, the Add of e, incomplete. The three changes before it
  // are replayed, so b and A remain.
  WriteBytes(file, whole.substr(0, whole.size() - 5));
  LedgerDocument recovered;
  recovered.Recover(ReadJournal(file), Table());
  EXPECT_EQ(FileBytes(recovered), "2002/10/02,101,b,2|**\n2002/10/04,001,A,9|**\n");
}

TEST_F(JournalRecoveryTest, TheChangesOfAVanishedFileReplayOntoAnEmptyLedgerOfThatFile) {
  LedgerDocument document;
  document.AttachJournal(Journal::Claim(file).journal);
  WriteBytes(ledger, "2002/10/01,101,a,1\r\n");
  ASSERT_TRUE(document.Open(ledger, Table()));
  document.Add("2002/10/02,101,b,2", u"食費");
  document.Add("2002/10/03,101,c,3", u"食費");
  // Entry a was in the file and in no journal record, so it is gone with the file. What comes back
  // is b and c, which the journal holds in full.
  fs::remove(ledger);
  LedgerDocument recovered;
  recovered.Recover(ReadJournal(file), Table());
  EXPECT_EQ(FileBytes(recovered), "2002/10/02,101,b,2|**\n2002/10/03,101,c,3|**\n");
  EXPECT_EQ(recovered.path(), ledger);
  EXPECT_FALSE(recovered.IsSaved());
}

// What the user changed, by entry: b added, a modified into A, c deleted, e added. Each
// change goes onto the file as it is now by what it names, never onto another entry.
TEST_F(JournalRecoveryTest, OntoAChangedOrDeletedFileEachChangeGoesByWhatItNames) {
  struct Case {
    const char* what;
    std::optional<std::string> disk;  // nothing: the file was deleted
    std::string recovered;
    std::vector<std::pair<JournalKind, std::string>> unapplied;
  };
  // The journal's indexes fit the old file only. With z on top, Modify(0) by index would hit z
  // instead of a. Where c stands twice, one Delete removes one of them. Where a is gone, its
  // Modify is handed back and A is not added, while an Add needs no earlier entry and still goes
  // in.
  const Case cases[] = {
      {"another program put an entry at the top",
       "2002/09/30,101,z,0\r\n2002/10/01,101,a,1\r\n2002/10/03,101,c,3\r\n",
       "2002/09/30,101,z,0|**\n2002/10/02,101,b,2|**\n2002/10/04,001,A,9|**\n"
       "2002/10/05,101,e,5|**\n",
       {}},
      {"another program added c once more",
       "2002/10/01,101,a,1\r\n2002/10/03,101,c,3\r\n2002/10/03,101,c,3\r\n",
       "2002/10/02,101,b,2|**\n2002/10/03,101,c,3|**\n2002/10/04,001,A,9|**\n"
       "2002/10/05,101,e,5|**\n",
       {}},
      {"another program deleted a",
       "2002/10/03,101,c,3\r\n",
       "2002/10/02,101,b,2|**\n2002/10/05,101,e,5|**\n",
       {{JournalKind::Modify, "2002/10/01,101,a,1"}}},
      {"the file was emptied",
       "",
       "2002/10/02,101,b,2|**\n2002/10/05,101,e,5|**\n",
       {{JournalKind::Modify, "2002/10/01,101,a,1"}, {JournalKind::Delete, "2002/10/03,101,c,3"}}},
      {"the file was deleted",
       std::nullopt,
       "2002/10/02,101,b,2|**\n2002/10/05,101,e,5|**\n",
       {{JournalKind::Modify, "2002/10/01,101,a,1"}, {JournalKind::Delete, "2002/10/03,101,c,3"}}},
  };
  for (const Case& c : cases) {
    // Writes the ledger and the journal anew, so that no case sees the disk or the changes of the
    // one before.
    ChangeWithoutSaving();
    if (c.disk) {
      WriteBytes(ledger, *c.disk);
    } else {
      fs::remove(ledger);
    }
    LedgerDocument recovered;
    const std::vector<JournalRecord> unapplied = recovered.Recover(ReadJournal(file), Table());
    EXPECT_EQ(FileBytes(recovered), c.recovered) << c.what;
    std::vector<std::pair<JournalKind, std::string>> named;
    // A change that found no entry is identified by old, the bytes it was made on, and not by its
    // index.
    for (const JournalRecord& change : unapplied) named.emplace_back(change.kind, change.old);
    EXPECT_EQ(named, c.unapplied) << c.what;
    EXPECT_EQ(recovered.path(), ledger) << c.what;
    EXPECT_FALSE(recovered.IsSaved()) << c.what;
  }
}

TEST_F(JournalRecoveryTest, OntoAChangedFileUndoneStepsStayUndone) {
  WriteBytes(ledger, "2002/10/01,101,a,1\r\n2002/10/03,101,c,3\r\n");
  LedgerDocument document;
  document.AttachJournal(Journal::Claim(file).journal);
  ASSERT_TRUE(document.Open(ledger, Table()));
  // Deletes a, then adds b. The two Undos take back b and then a's deletion, and the Redo deletes
  // a again, so b stays undone. With e added, the file as it is now, a, c, x, must become c, x, e.
  document.Delete(0);
  document.Add("2002/10/02,101,b,2", u"食費");
  document.Undo();
  document.Undo();
  document.Redo();
  document.Add("2002/10/05,101,e,5", u"食費");
  WriteBytes(ledger, "2002/10/01,101,a,1\r\n2002/10/03,101,c,3\r\n2002/10/04,101,x,4\r\n");
  LedgerDocument recovered;
  EXPECT_TRUE(recovered.Recover(ReadJournal(file), Table()).empty());
  EXPECT_EQ(FileBytes(recovered),
            "2002/10/03,101,c,3|**\n2002/10/04,101,x,4|**\n2002/10/05,101,e,5|**\n");
}

// A kill after the save has replaced the file but before the journal was emptied: the file
// holds the changes already, and nothing is offered again.
TEST_F(JournalRecoveryTest, ChangesThatASaveWroteAreNotOfferedAgain) {
  WriteBytes(ledger, "2002/10/01,101,a,1\r\n2002/10/02,101,b,2\r\n2002/10/03,101,c,3\r\n");
  LedgerDocument document;
  document.AttachJournal(Journal::Claim(file).journal);
  ASSERT_TRUE(document.Open(ledger, Table()));
  document.Add("2002/10/04,101,d,4", u"食費");
  document.Delete(0);
  // Must be read before Save, which empties the journal when it succeeds. The state of a kill
  // between the two is then put together by hand: these bytes plus the Saved record.
  const std::string beforeTheSave = ReadBytes(file);
  ASSERT_EQ(document.Save({}), DocumentSave::Saved);
  JournalRecord saved;
  saved.kind = JournalKind::Saved;
  saved.path = ledger.native();
  std::optional<FileFingerprint> written;
  // Reads the file after the save, so the fingerprint describes the content that Save put there.
  ASSERT_TRUE(ReadLedgerFile(ledger, Table(), &written));
  saved.disk = JournalFingerprint(*written);
  // The Add is 1 and the Delete is 2. With another number the reader would stop before this record
  // and the changes would be offered again.
  saved.number = 3;
  WriteBytes(file, beforeTheSave + EncodeJournalRecord(saved));
  const JournalContent left = ReadJournal(file);
  EXPECT_FALSE(left.HasChanges());
  LedgerDocument recovered;
  recovered.Recover(left, Table());
  EXPECT_EQ(FileBytes(recovered),
            "2002/10/02,101,b,2|**\n2002/10/03,101,c,3|**\n2002/10/04,101,d,4|**\n");
  // The same journal when the save did not get as far as replacing the file.
  WriteBytes(ledger, "2002/10/01,101,a,1\r\n2002/10/02,101,b,2\r\n2002/10/03,101,c,3\r\n");
  // The journal bytes are unchanged and only the ledger file differs. Its content no longer
  // matches the fingerprint in the Saved record, so the changes count as unsaved.
  EXPECT_TRUE(ReadJournal(file).HasChanges());
}

TEST_F(JournalRecoveryTest, ASaveNotesWhatItWritesBeforeItReplacesTheFile) {
  WriteBytes(ledger, "2002/10/01,101,a,1\r\n");
  LedgerDocument document;
  document.AttachJournal(Journal::Claim(file).journal);
  ASSERT_TRUE(document.Open(ledger, Table()));
  document.Add("2002/10/04,101,d,4", u"食費");
  // The backup comes after the note and fails: the file stays as it was.
  fs::create_directories(folder / "led.vlm.bak" / "inside");
  ASSERT_EQ(document.Save({}), DocumentSave::BackupFailed);
  const JournalContent left = ReadJournal(file);
  ASSERT_EQ(left.changes.size(), 2u);
  EXPECT_EQ(left.changes[1].kind, JournalKind::Saved);
  EXPECT_EQ(left.changes[1].path, ledger.native());
  EXPECT_TRUE(ReadJournalFingerprint(left.changes[1].disk).has_value());
  std::optional<FileFingerprint> loaded;
  ASSERT_TRUE(ReadLedgerFile(ledger, Table(), &loaded));
  ASSERT_TRUE(left.baseDisk.has_value());
  // The base carries a fingerprint of the file as it was opened. The file was not replaced, so
  // reading it now must give the same content.
  EXPECT_TRUE(SameContent(*left.baseDisk, *loaded));
  LedgerDocument recovered;
  recovered.Recover(left, Table());
  EXPECT_EQ(FileBytes(recovered), "2002/10/01,101,a,1|**\n2002/10/04,101,d,4|**\n");
}

// Another program saved the file since: the save offers to read it again and put this run's
// changes onto it, with or without a journal.
TEST_F(JournalRecoveryTest, AReloadPutsThisRunsChangesOntoTheOtherVersion) {
  // The round without a journal shows that Reload takes the changes from the document itself and
  // not from the journal file.
  for (const bool journalled : {true, false}) {
    WriteBytes(ledger, "2002/10/01,101,a,1\r\n2002/10/03,101,c,3\r\n");
    LedgerDocument document;
    if (journalled) document.AttachJournal(Journal::Claim(file).journal);
    ASSERT_TRUE(document.Open(ledger, Table()));
    document.Add("2002/10/02,101,b,2", u"食費");
    document.Delete(2);
    document.Modify(0, "2002/10/04,001,A,9", u"給料");
    // The other program removed a and added x. This run added b, deleted c and modified a: b goes
    // in, c goes out, and the Modify finds no a and is handed back, which leaves b and x.
    WriteBytes(ledger, "2002/10/03,101,c,3\r\n2002/10/09,101,x,9\r\n");
    ASSERT_EQ(document.Save({}), DocumentSave::ChangedOnDisk);
    const std::optional<std::vector<JournalRecord>> unapplied = document.Reload(Table());
    ASSERT_TRUE(unapplied.has_value());
    ASSERT_EQ(unapplied->size(), 1u);
    EXPECT_EQ((*unapplied)[0].kind, JournalKind::Modify);
    EXPECT_EQ((*unapplied)[0].old, "2002/10/01,101,a,1");
    EXPECT_EQ(FileBytes(document), "2002/10/02,101,b,2|**\n2002/10/09,101,x,9|**\n");
    EXPECT_FALSE(document.IsSaved());
    ASSERT_EQ(document.Save({}), DocumentSave::Saved) << "the file read again is not a change";
    EXPECT_EQ(ReadBytes(ledger), "2002/10/02,101,b,2\r\n2002/10/09,101,x,9\r\n");
    fs::remove(file);
  }
}

TEST_F(JournalRecoveryTest, AFailedSaveAsMovesTheChangesToTheNewFile) {
  LedgerDocument document;
  document.AttachJournal(Journal::Claim(file).journal);
  document.Add("2002/10/02,101,b,2", u"食費");
  // The folder "no" does not exist, so the write fails. The document was never opened from a file,
  // and the path in the journal must still become the new one, or the changes would be recovered
  // without it.
  ASSERT_EQ(document.SaveAs(folder / "no" / "such.vlm", {}), DocumentSave::WriteFailed);
  LedgerDocument recovered;
  recovered.Recover(ReadJournal(file), Table());
  EXPECT_EQ(recovered.path(), folder / "no" / "such.vlm");
  EXPECT_EQ(FileBytes(recovered), "2002/10/02,101,b,2|**\n");
}

struct Emptying {
  const char* what;
  // A plain function pointer, so the lambdas may not capture anything and get the document and the
  // folder as arguments.
  void (*run)(LedgerDocument& document, const fs::path& folder);
};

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
    WriteBytes(ledger, "2002/10/01,101,a,1\r\n");
    LedgerDocument document;
    document.AttachJournal(Journal::Claim(file).journal);
    ASSERT_TRUE(document.Open(ledger, Table()));
    document.Add("2002/10/02,101,b,2", u"食費");
    // Makes sure there was something to drop; otherwise an empty file after the step would prove
    // nothing.
    ASSERT_TRUE(ReadJournal(file).HasChanges()) << c.what;
    c.run(document, folder.path());
    // Empty after Open too, so the base record is not written on opening but has to come with the
    // first change after it.
    EXPECT_EQ(ReadBytes(file), "") << c.what;
    document.Add("2002/10/03,101,c,3", u"食費");
    // The journal stays attached and usable after each of these steps, and the count of one shows
    // that the earlier Add did not come back.
    EXPECT_EQ(ReadJournal(file).changes.size(), 1u) << c.what;
  }
}

}  // namespace
}  // namespace velmora
