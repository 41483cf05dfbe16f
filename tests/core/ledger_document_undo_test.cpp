/*
 * Checks the undo history of a ledger document: what each undo and redo does to the entries, which
 * index it returns, and when the ledger counts as saved. The saved flag is tied to a place in the
 * history, so stepping away from it and back turns the flag off and on. A ledger loaded out of
 * date order is sorted by the first step that puts an entry in, and the sort belongs to that step.
 * Tests with a journal carry out steps on one document, rebuild a second from the journal and
 * compare their entries and history.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/document/journal.h"
#include "core/document/ledger_document.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;
using Lines = std::vector<std::string>;

// The entries' bytes in ledger order, without line breaks. File order and date order can differ
// here, so the order is part of what is compared.
Lines LinesOf(const LedgerDocument& document) {
  Lines lines;
  for (size_t i = 0; i < document.ledger().size(); ++i)
    lines.emplace_back(document.ledger().LineBytes(i));
  return lines;
}

// These four are the states ThreeSteps passes through, from the loaded file to the last delete;
// undo and redo must walk through the same ones.
const Lines kLoaded = {"2002/10/01,101,a,1", "2002/10/03,101,c,3"};
const Lines kAdded = {"2002/10/01,101,a,1", "2002/10/02,101,b,2", "2002/10/03,101,c,3"};
const Lines kModified = {"2002/10/01,101,a,1", "2002/10/03,101,c,3", "2002/10/05,101,B,7"};
const Lines kDeleted = {"2002/10/03,101,c,3", "2002/10/05,101,B,7"};

// `ledger` is built from `folder`, so their order matters. The document starts without a journal;
// tests that need one attach it before opening the file.
class LedgerDocumentUndoTest : public ::testing::Test {
 protected:
  testing::TempFolder folder;
  fs::path ledger = folder / "led.vlm";
  LedgerDocument document;

  // Loads two entries, then adds b, modifies it to B of the 5th and deletes a.
  void ThreeSteps() {
    WriteBytes(ledger, "2002/10/01,101,a,1\r\n2002/10/03,101,c,3\r\n");
    ASSERT_TRUE(document.Open(ledger, CategoryTable()));
    document.Add("2002/10/02,101,b,2", u"");
    // Index 1 is b, between a and c. Its new date, the 5th, moves it to the end at index 2, so
    // undo and redo of this step return different indexes.
    document.Modify(1, "2002/10/05,101,B,7", u"");
    document.Delete(0);
  }
};

// What one undo must show and do. The cases are listed from the newest step back.
struct StepCase {
  Lines before;              // after the undo
  StepKind kind;             // of the step taken back
  std::u16string label;      // its description
  std::optional<size_t> at;  // where the undo put an entry back
};

TEST_F(LedgerDocumentUndoTest, UndoTakesBackEachStepToTheLoadedLedgerAndRedoTakesItAgain) {
  ThreeSteps();
  // Undoing the delete puts a back at 0, and undoing the modify puts b back at 1. Undoing the add
  // takes b out, so there is no index to return. The modify is labelled with the new description,
  // B, not the old one.
  const StepCase undos[] = {
      {kModified, StepKind::Delete, u"a", 0},
      {kAdded, StepKind::Modify, u"B", 1},
      {kLoaded, StepKind::Add, u"b", std::nullopt},
  };
  for (const StepCase& c : undos) {
    // Looked at before Undo, which moves on to the step before; afterwards NextUndo describes
    // another step or is null.
    ASSERT_NE(document.NextUndo(), nullptr);
    EXPECT_EQ(document.NextUndo()->kind, c.kind);
    EXPECT_EQ(document.NextUndo()->description, c.label);
    EXPECT_EQ(document.Undo(), c.at);
    EXPECT_EQ(LinesOf(document), c.before);
  }
  EXPECT_EQ(document.NextUndo(), nullptr);
  EXPECT_TRUE(document.IsSaved()) << "back where it was loaded";

  // The steps run forward: b goes in at 1, its changed form lands at 2, and the delete of a puts
  // nothing in.
  const std::pair<Lines, std::optional<size_t>> redos[] = {
      {kAdded, 1}, {kModified, 2}, {kDeleted, std::nullopt}};
  for (const auto& [after, at] : redos) {
    ASSERT_NE(document.NextRedo(), nullptr);
    EXPECT_EQ(document.Redo(), at);
    EXPECT_EQ(LinesOf(document), after);
    EXPECT_FALSE(document.IsSaved());
  }
  EXPECT_EQ(document.NextRedo(), nullptr);
}

// The save falls after two of the three steps. Undo and redo leave that place in both directions,
// and the ledger is saved each time the history stands there again.
TEST_F(LedgerDocumentUndoTest, TheSavedStateIsWhereTheHistoryStoodAtTheSave) {
  ThreeSteps();
  document.Undo();
  ASSERT_EQ(document.Save({}), DocumentSave::Saved);
  EXPECT_TRUE(document.IsSaved());
  document.Undo();
  EXPECT_FALSE(document.IsSaved());
  document.Redo();
  EXPECT_TRUE(document.IsSaved());
  document.Redo();
  EXPECT_FALSE(document.IsSaved());
  document.Undo();
  EXPECT_TRUE(document.IsSaved());
}

TEST_F(LedgerDocumentUndoTest, ANewStepDropsTheRedoAndASavedStateAmongIt) {
  ThreeSteps();
  document.Undo();
  document.Undo();
  // The history stands after the add of b, so this step replaces the undone modify and delete.
  document.Add("2002/10/09,101,z,9", u"");
  EXPECT_EQ(document.NextRedo(), nullptr);
  document.Undo();
  EXPECT_EQ(LinesOf(document), kAdded);
  // Saved with b added and z still to be redone: the file now holds kAdded, no longer what was
  // loaded.
  ASSERT_EQ(document.Save({}), DocumentSave::Saved);
  document.Redo();
  document.Undo();
  document.Undo();
  // Both steps were undone, so y drops the add of b and with it the place of the save.
  document.Add("2002/10/09,101,y,9", u"");
  document.Undo();
  EXPECT_EQ(LinesOf(document), kLoaded);
  EXPECT_FALSE(document.IsSaved()) << "the saved state was on the dropped branch";
  // The history is one step long again, as it was at the save, but that step is y and not b.
  // Comparing the number of steps alone would wrongly call this saved.
  document.Redo();
  EXPECT_FALSE(document.IsSaved());
}

TEST_F(LedgerDocumentUndoTest, NewAndOpenStartANewHistory) {
  ThreeSteps();
  document.New();
  EXPECT_EQ(document.NextUndo(), nullptr);
  ThreeSteps();
  // Leaves steps on both sides of the history, so Open has an undo and a redo to clear.
  document.Undo();
  ASSERT_TRUE(document.Open(ledger, CategoryTable()));
  EXPECT_EQ(document.NextUndo(), nullptr);
  EXPECT_EQ(document.NextRedo(), nullptr);
}

// The file's order is c, a, e: the first entry put in sorts the ledger, and taking that step
// back gives the file's order again.
const Lines kOutOfOrder = {"2002/10/03,101,c,3", "2002/10/01,101,a,1", "2002/10/05,101,e,5"};

TEST_F(LedgerDocumentUndoTest, TheSortOfALedgerLoadedOutOfOrderIsTakenBackWithItsStep) {
  // One kind of step that puts entries in, the order it must give, and the index its redo must
  // return.
  struct SortCase {
    const char* name;
    void (*step)(LedgerDocument&);
    Lines after;
    std::optional<size_t> redoneAt;
  };
  // The modify is given index 0 of the file's order, which is c; its new form, d of the 4th, ends
  // up at 1 after the sort.
  const SortCase cases[] = {
      {"add",
       [](LedgerDocument& d) { d.Add("2002/10/02,101,b,2", u""); },
       {"2002/10/01,101,a,1", "2002/10/02,101,b,2", "2002/10/03,101,c,3", "2002/10/05,101,e,5"},
       1},
      {"modify",
       [](LedgerDocument& d) { d.Modify(0, "2002/10/04,101,d,4", u""); },
       {"2002/10/01,101,a,1", "2002/10/04,101,d,4", "2002/10/05,101,e,5"},
       1},
      {"add all",
       [](LedgerDocument& d) {
         // Handed over out of date order. The redo returns 1, the place of pay, which comes first
         // in the ledger though it is second in this list.
         d.AddAll({{"2002/10/31,102,rent,80000", u""}, {"2002/10/02,001,pay,5", u""}});
       },
       {"2002/10/01,101,a,1", "2002/10/02,001,pay,5", "2002/10/03,101,c,3", "2002/10/05,101,e,5",
        "2002/10/31,102,rent,80000"},
       1},
  };
  for (const SortCase& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(ledger, "2002/10/03,101,c,3\r\n2002/10/01,101,a,1\r\n2002/10/05,101,e,5\r\n");
    ASSERT_TRUE(document.Open(ledger, CategoryTable()));
    c.step(document);
    EXPECT_EQ(LinesOf(document), c.after);
    // One undo takes back the entry and the sort together; the sort is no step of its own.
    document.Undo();
    EXPECT_EQ(LinesOf(document), kOutOfOrder);
    EXPECT_TRUE(document.IsSaved());
    EXPECT_EQ(document.Redo(), c.redoneAt);
    EXPECT_EQ(LinesOf(document), c.after);
    document.Undo();
    // Back in the file's order, the next entry put in sorts again.
    document.Add("2002/10/04,101,d,4", u"");
    EXPECT_EQ(LinesOf(document), (Lines{"2002/10/01,101,a,1", "2002/10/03,101,c,3",
                                        "2002/10/04,101,d,4", "2002/10/05,101,e,5"}));
    document.Undo();
    EXPECT_EQ(LinesOf(document), kOutOfOrder);
  }
}

// Without e the order is c, a; adding b sorts it to a, b, c. The delete's index 2 was counted in
// the file's order, so e returns to its place only if the undo of b has brought that order back
// first.
TEST_F(LedgerDocumentUndoTest, AStepBeforeTheSortIsTakenBackAfterIt) {
  WriteBytes(ledger, "2002/10/03,101,c,3\r\n2002/10/01,101,a,1\r\n2002/10/05,101,e,5\r\n");
  ASSERT_TRUE(document.Open(ledger, CategoryTable()));
  document.Delete(2);
  document.Add("2002/10/02,101,b,2", u"");
  document.Add("2002/10/04,101,d,4", u"");
  EXPECT_EQ(document.Undo(), std::nullopt);
  EXPECT_EQ(document.Undo(), std::nullopt);
  EXPECT_EQ(LinesOf(document), (Lines{"2002/10/03,101,c,3", "2002/10/01,101,a,1"}));
  EXPECT_EQ(document.Undo(), 2u);
  EXPECT_EQ(LinesOf(document), kOutOfOrder);
  EXPECT_TRUE(document.IsSaved());
}

TEST_F(LedgerDocumentUndoTest, AnUndoneSortIsRecoveredInTheFilesOrder) {
  // Attached before the file is opened, so the journal has the loaded ledger to start from as well
  // as the steps.
  document.AttachJournal(Journal::Claim(folder / "vlm.journal").journal);
  WriteBytes(ledger, "2002/10/03,101,c,3\r\n2002/10/01,101,a,1\r\n2002/10/05,101,e,5\r\n");
  ASSERT_TRUE(document.Open(ledger, CategoryTable()));
  document.Add("2002/10/02,101,b,2", u"");
  document.Undo();
  // The undo restored the file's order, so this add sorts once more. The recovery has to repeat
  // the add, the undo and the second sort in turn to arrive at the same lines.
  document.Add("2002/10/06,101,f,6", u"");
  LedgerDocument recovered;
  recovered.Recover(ReadJournal(folder / "vlm.journal"), CategoryTable());
  const Lines sorted = {"2002/10/01,101,a,1", "2002/10/03,101,c,3", "2002/10/05,101,e,5",
                        "2002/10/06,101,f,6"};
  EXPECT_EQ(LinesOf(recovered), sorted);
  // The recovered document can undo the sort too, so it knows the file's order and not just the
  // sorted result.
  recovered.Undo();
  EXPECT_EQ(LinesOf(recovered), kOutOfOrder);
}

// Whether the entries are in date order is asked only when the first entry goes in: a delete
// that leaves them in order spares the sort, and the history is kept.
TEST_F(LedgerDocumentUndoTest, ALedgerPutInOrderByADeleteNeedsNoSort) {
  WriteBytes(ledger, "2002/10/03,101,c,3\r\n2002/10/01,101,a,1\r\n");
  ASSERT_TRUE(document.Open(ledger, CategoryTable()));
  // Removing c leaves a alone, which is in order. Two undos then take out b and put c back in
  // front of a.
  document.Delete(0);
  document.Add("2002/10/02,101,b,2", u"");
  EXPECT_EQ(LinesOf(document), (Lines{"2002/10/01,101,a,1", "2002/10/02,101,b,2"}));
  document.Undo();
  document.Undo();
  EXPECT_EQ(LinesOf(document), (Lines{"2002/10/03,101,c,3", "2002/10/01,101,a,1"}));
  EXPECT_TRUE(document.IsSaved());
}

TEST_F(LedgerDocumentUndoTest, EntriesPutInTogetherAreOneStepAlsoInTheJournal) {
  document.AttachJournal(Journal::Claim(folder / "vlm.journal").journal);
  WriteBytes(ledger, "2002/10/01,101,a,1\r\n2002/10/03,101,c,3\r\n");
  ASSERT_TRUE(document.Open(ledger, CategoryTable()));
  // Rent comes first here but last by date, so each entry must find its own place.
  document.AddAll({{"2002/10/31,102,rent,80000", u"家賃"}, {"2002/10/02,001,pay,5", u""}});
  const Lines all = {"2002/10/01,101,a,1", "2002/10/02,001,pay,5", "2002/10/03,101,c,3",
                     "2002/10/31,102,rent,80000"};
  EXPECT_EQ(LinesOf(document), all);
  ASSERT_NE(document.NextUndo(), nullptr);
  EXPECT_EQ(document.NextUndo()->kind, StepKind::AddAll);
  LedgerDocument recovered;
  recovered.Recover(ReadJournal(folder / "vlm.journal"), CategoryTable());
  EXPECT_EQ(LinesOf(recovered), all);
  // The table given to Recover is empty, so this name can only have come from the journal.
  EXPECT_EQ(recovered.ledger().Name(3), u"家賃");
  // One undo removes both entries, and as it puts none back it returns no index.
  EXPECT_EQ(document.Undo(), std::nullopt);
  EXPECT_EQ(LinesOf(document), kLoaded);
  EXPECT_TRUE(document.IsSaved());
  EXPECT_EQ(document.NextUndo(), nullptr);
  recovered.Undo();
  EXPECT_EQ(LinesOf(recovered), kLoaded);
}

TEST_F(LedgerDocumentUndoTest, AnImportIsOneStepOfItsOwnKindAlsoAfterARecovery) {
  document.AttachJournal(Journal::Claim(folder / "vlm.journal").journal);
  WriteBytes(ledger, "2002/10/01,101,a,1\r\n2002/10/03,101,c,3\r\n");
  ASSERT_TRUE(document.Open(ledger, CategoryTable()));
  document.Import({{"2002/10/14,107,book,2310", u"書籍"}, {"2002/10/02,105,ride,180", u""}});
  const Lines all = {"2002/10/01,101,a,1", "2002/10/02,105,ride,180", "2002/10/03,101,c,3",
                     "2002/10/14,107,book,2310"};
  EXPECT_EQ(LinesOf(document), all);
  ASSERT_NE(document.NextUndo(), nullptr);
  // The lines would be the same after AddAll; the kind is what tells an import apart, before and
  // after the recovery.
  EXPECT_EQ(document.NextUndo()->kind, StepKind::Import);
  LedgerDocument recovered;
  recovered.Recover(ReadJournal(folder / "vlm.journal"), CategoryTable());
  EXPECT_EQ(LinesOf(recovered), all);
  ASSERT_NE(recovered.NextUndo(), nullptr);
  EXPECT_EQ(recovered.NextUndo()->kind, StepKind::Import);
  recovered.Undo();
  EXPECT_EQ(LinesOf(recovered), kLoaded);
}

// Two undos and a redo leave the history after the modify, with the delete still to be redone. The
// recovered document must stand at that place and not just show its lines: two undos reach the
// loaded entries, which count as saved.
TEST_F(LedgerDocumentUndoTest, TheJournalReplaysUndoAndRedo) {
  document.AttachJournal(Journal::Claim(folder / "vlm.journal").journal);
  ThreeSteps();
  document.Undo();
  document.Undo();
  document.Redo();
  LedgerDocument recovered;
  recovered.Recover(ReadJournal(folder / "vlm.journal"), CategoryTable());
  EXPECT_EQ(LinesOf(recovered), kModified);
  ASSERT_NE(recovered.NextRedo(), nullptr);
  EXPECT_EQ(recovered.NextRedo()->kind, StepKind::Delete);
  recovered.Undo();
  recovered.Undo();
  EXPECT_EQ(recovered.NextUndo(), nullptr);
  EXPECT_TRUE(recovered.IsSaved()) << "the file the changes started from";
}

}  // namespace
}  // namespace velmora
