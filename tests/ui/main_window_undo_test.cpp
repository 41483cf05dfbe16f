/*
 * Drives the main window's undo and redo through menu items and keys, and checks the rows, the
 * selection, the input frame, the saved flag and the status text. The tests build a history with
 * Add, the list and the delete button, then walk it back and forth. A save marks one point in that
 * history, and the ledger counts as saved while undo and redo have it at that point. Text boxes
 * have a history of their own, which Ctrl+Z and Ctrl+Y use up before they reach the ledger.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <functional>
#include <set>

#include "main_window_session.h"
#include "support/key_strokes.h"

namespace velmora::testing {
namespace {

class MainWindowUndoTest : public MainWindowSession {
 protected:
  QAction& Item(const char* name) { return Get<QAction>(name); }
  // The undo and redo items as the user sees them: caption, and whether they can be chosen.
  std::pair<QString, bool> UndoItem() {
    return {Item("mnuUndo").text(), Item("mnuUndo").isEnabled()};
  }
  std::pair<QString, bool> RedoItem() {
    return {Item("mnuRedo").text(), Item("mnuRedo").isEnabled()};
  }
  // The file name is queued before the trigger because the save dialog asks for it while the
  // action runs. A later save of the same ledger needs no answer, as the redo case below shows.
  void Save() {
    prompts.AnswerNextFileDialog(QString::fromStdString((folder / "led.vlm").string()));
    Item("mnuSave").trigger();
  }
};

TEST_F(MainWindowUndoTest, TheEditMenuStandsBetweenFileAndCommandsWithItsOwnAccessKey) {
  StartWithCategories();
  QStringList titles;
  std::set<QChar> keys;
  for (QAction* menu : window->menuBar()->actions()) {
    titles.push_back(menu->text());
    const qsizetype amp = menu->text().indexOf(QLatin1Char('&'));
    // A title without & would give -1, and amp + 1 would then take its first letter for the access
    // key, so the test stops here.
    ASSERT_GE(amp, 0) << menu->text().toStdString();
    // For a key already taken, insert gives false in second. Upper case makes f and F one key, as
    // they are for the user.
    EXPECT_TRUE(keys.insert(menu->text()[amp + 1].toUpper()).second) << menu->text().toStdString();
  }
  EXPECT_EQ(titles,
            QStringList({"ファイル(&F)", "編集(&D)", "コマンド(&C)", "設定(&E)", "ヘルプ(&H)"}));
  const QList<QAction*> items = Get<QMenu>("mnuHistory").actions();
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0]->objectName(), "mnuUndo");
  EXPECT_EQ(items[1]->objectName(), "mnuRedo");
  EXPECT_EQ(Item("mnuUndo").shortcuts(), QList<QKeySequence>({QKeySequence("Ctrl+Z")}));
  EXPECT_EQ(Item("mnuRedo").shortcuts(),
            QList<QKeySequence>({QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
  // With an empty history the captions carry no step name and neither item can be chosen.
  EXPECT_EQ(UndoItem(), std::make_pair(QStringLiteral("元に戻す(&U)"), false));
  EXPECT_EQ(RedoItem(), std::make_pair(QStringLiteral("やり直し(&R)"), false));
}

TEST_F(MainWindowUndoTest, EachStepIsNamedAndTakenBackWithTheChangedEntrySelected) {
  StartWithCategories();
  Add("2002/10/02", 1, "スーパー", "1280");
  Add("2002/10/01", 2, "バス", "220");
  EXPECT_EQ(UndoItem(), std::make_pair(QStringLiteral("元に戻す(追加: バス)(&U)"), true));
  // The list is in order of date, so バス of 10/01 stands in row 1 and スーパー of 10/02 in row 2. With
  // a row selected, the same Add call modifies that entry instead of adding one.
  ClickRow(2);
  Add("2002/10/03", 1, "スーパー2", "1500");
  EXPECT_EQ(UndoItem(), std::make_pair(QStringLiteral("元に戻す(修正: スーパー2)(&U)"), true));
  ClickRow(1);
  Get<QPushButton>("cmdDelete").click();
  EXPECT_EQ(UndoItem(), std::make_pair(QStringLiteral("元に戻す(削除: バス)(&U)"), true));
  EXPECT_EQ(RedoItem(), std::make_pair(QStringLiteral("やり直し(&R)"), false));

  // A half-typed modification is left: the frame shows the entry the undo put back.
  ClickRow(1);
  Get<QLineEdit>("txtPrice").setText("9");
  Item("mnuUndo").trigger();
  // Undoing the delete puts バス back in row 1 and selects it. The frame therefore changes from
  // スーパー2 with the typed 9 to バス with 220, and its button offers a modification.
  EXPECT_EQ(Descriptions(), QStringList({"バス", "スーパー2"}));
  EXPECT_EQ(List().SelectedIndex(), 1);
  EXPECT_EQ(Get<QPushButton>("cmdAdd").text(), QStringLiteral("修正(&M)"));
  EXPECT_EQ(Get<QLineEdit>("txtContents").text(), QStringLiteral("バス"));
  EXPECT_EQ(Get<QLineEdit>("txtPrice").text(), QStringLiteral("220"));
  EXPECT_EQ(RedoItem(), std::make_pair(QStringLiteral("やり直し(削除: バス)(&R)"), true));

  // The second undo reverts the modification in row 2, the third takes back the add of バス. That
  // entry is gone, so nothing is selected: rows count from 1, and index 0 means no row.
  Item("mnuUndo").trigger();
  EXPECT_EQ(Descriptions(), QStringList({"バス", "スーパー"}));
  EXPECT_EQ(List().SelectedIndex(), 2);
  Item("mnuUndo").trigger();
  EXPECT_EQ(Descriptions(), QStringList({"スーパー"}));
  EXPECT_EQ(List().SelectedIndex(), 0);
  EXPECT_FALSE(Get<QPushButton>("cmdDelete").isEnabled());
  Item("mnuUndo").trigger();
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(UndoItem(), std::make_pair(QStringLiteral("元に戻す(&U)"), false));
  EXPECT_TRUE(window->flgSaved()) << "back to the empty ledger of the start";

  // Two redos repeat the two adds, not yet the modification or the delete. The second one adds バス,
  // which sorts before スーパー and is therefore selected as row 1.
  Item("mnuRedo").trigger();
  Item("mnuRedo").trigger();
  EXPECT_EQ(Rows(), (std::vector<Row>{{"2002/10/01", "102", "交通費", "バス", "220"},
                                      {"2002/10/02", "101", "食費", "スーパー", "1,280"}}));
  EXPECT_EQ(List().SelectedIndex(), 1);
  EXPECT_FALSE(window->flgSaved());
}

TEST_F(MainWindowUndoTest, UndoingBackToTheSaveMarksTheLedgerSavedAgain) {
  StartWithCategories();
  Add("2002/10/02", 1, "a", "1");
  Save();
  Add("2002/10/03", 1, "b", "2");
  EXPECT_FALSE(window->flgSaved());
  Item("mnuUndo").trigger();
  EXPECT_TRUE(window->flgSaved());
  // No answer is queued: even with checkSave on, the close has to go through without a question,
  // because the undo brought the ledger back to its saved state.
  state.preferences.checkSave = true;
  window->close();
  EXPECT_FALSE(window->isVisible()) << "nothing to ask about";
}

// Whatever takes the ledger away from its save takes "保存しました" away with it.
TEST_F(MainWindowUndoTest, TheStatusSaysSavedOnlyWhileTheLedgerIsSaved) {
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"undo", [this] { Item("mnuUndo").trigger(); }},
      {"redo",
       [this] {
         // Saving after the undo moves the saved point to the ledger with one entry, so the redo
         // leaves it. Without this save the redo would return to the saved state, and the test
         // would have nothing to show.
         Item("mnuUndo").trigger();
         Item("mnuSave").trigger();
         Item("mnuRedo").trigger();
       }},
      {"delete",
       [this] {
         ClickRow(1);
         Get<QPushButton>("cmdDelete").click();
       }},
  };
  for (const auto& [what, change] : cases) {
    StartWithCategories();
    Add("2002/10/02", 1, "a", "1");
    Add("2002/10/03", 1, "b", "2");
    Save();
    // The message has to be there first, or its absence after the change would prove nothing.
    ASSERT_EQ(StatusText(), QStringLiteral("保存しました")) << what;
    change();
    ASSERT_FALSE(window->flgSaved()) << what;
    EXPECT_EQ(StatusText(), QString()) << what;
  }
}

TEST_F(MainWindowUndoTest, NewStartsANewHistory) {
  StartWithCategories();
  Add("2002/10/02", 1, "a", "1");
  // New asks about the unsaved entry, and No lets it go on without a save. The undo item then
  // names no step and cannot be chosen.
  prompts.AnswerNextMessage(MessageAnswer::No);
  Item("mnuNew").trigger();
  EXPECT_EQ(UndoItem(), std::make_pair(QStringLiteral("元に戻す(&U)"), false));
}

TEST_F(MainWindowUndoTest, CtrlZTakesBackTypingFirstAndThenTheLedger) {
  StartWithCategories();
  Add("2002/10/02", 1, "a", "1");
  QLineEdit& contents = Get<QLineEdit>("txtContents");
  ASSERT_TRUE(FocusIn(*window, contents));
  // setText also clears the undo history that a QLineEdit keeps for itself.
  contents.setText(QString());  // no typing of its own to take back yet
  TypeText(*window, "xy");
  ASSERT_EQ(contents.text(), "xy");
  // The first Ctrl+Z removes both typed letters as one step and leaves the ledger alone. The
  // second finds the box's history empty and undoes the add.
  StrikeKey(*window, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(contents.text(), "");
  EXPECT_EQ(Descriptions(), QStringList({"a"}));
  StrikeKey(*window, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(Rows().empty()) << "nothing more to take back in the box: the ledger's turn";
  StrikeKey(*window, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(contents.text(), "xy") << "the box takes its typing again first";
  EXPECT_TRUE(Rows().empty());
  StrikeKey(*window, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Descriptions(), QStringList({"a"}));
  Item("mnuUndo").trigger();
  // With the focus on the list no text box can claim the key, so Ctrl+Shift+Z, the second redo
  // shortcut, goes to the ledger.
  ASSERT_TRUE(FocusIn(*window, List()));
  StrikeKey(*window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Descriptions(), QStringList({"a"}));
}

// The frame's typing went into the step: what is left to take back is the step itself.
TEST_F(MainWindowUndoTest, CtrlZRightAfterAnAddOrModifyTakesBackTheStep) {
  StartWithCategories();
  QLineEdit& date = Get<QLineEdit>("txtDate");
  ASSERT_TRUE(FocusIn(*window, date));
  // The date is selected and typed over with real key strokes, because these leave an undo history
  // in the box, which setText would not.
  StrikeKey(*window, Qt::Key_A, Qt::ControlModifier);
  TypeText(*window, "10/2");
  Get<QLineEdit>("txtContents").setText("a");
  Get<QLineEdit>("txtPrice").setText("1");
  StrikeKey(*window, Qt::Key_Return);
  ASSERT_EQ(Descriptions(), QStringList({"a"}));
  // The focus is still in the box that was typed in, so the next Ctrl+Z could have gone to that
  // typing instead of the ledger.
  ASSERT_EQ(QApplication::focusWidget(), &date);
  StrikeKey(*window, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(Rows().empty()) << "the add is taken back";
  EXPECT_EQ(date.text(), QStringLiteral("10/2")) << "the typed date stays";

  StrikeKey(*window, Qt::Key_Y, Qt::ControlModifier);
  ASSERT_EQ(Descriptions(), QStringList({"a"}));
  ClickRow(1);
  QLineEdit& price = Get<QLineEdit>("txtPrice");
  ASSERT_TRUE(FocusIn(*window, price));
  StrikeKey(*window, Qt::Key_A, Qt::ControlModifier);
  TypeText(*window, "25");
  StrikeKey(*window, Qt::Key_Return);
  // Column 4 is the amount. Enter with row 1 selected modified the entry, here from 1 to 25.
  ASSERT_EQ(Rows()[0][4], QStringLiteral("25"));
  StrikeKey(*window, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Rows()[0][4], QStringLiteral("1")) << "the modify is taken back";
  // The focus is set again so that the key reaches the amount box first. Had the typed 25 stayed
  // in its history, Ctrl+Z would change the box and the row would remain.
  ASSERT_TRUE(FocusIn(*window, price));
  StrikeKey(*window, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(Rows().empty()) << "the amount box has no typing of its own left either";
}

}  // namespace
}  // namespace velmora::testing
