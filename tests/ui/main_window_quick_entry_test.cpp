/*
 * Exercises typing entries at the main window: Enter on the open category list, the suggestions
 * under the description box, and the forgiving reading of dates and amounts. Key events are sent
 * straight to the widgets, and results are read from the list, the boxes or the saved file's
 * bytes. Suggestions come from the open ledger and those that belong with it, which are learnt in
 * the background, so tests poll for them with a time limit. Files the start-up reads have to be
 * written before the window is built.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <functional>

#include "main_window_session.h"

namespace velmora::testing {
namespace {

using MainWindowQuickEntryTest = MainWindowSession;

// Runs the event loop until the condition holds, for at most five seconds.
template <typename Condition>
bool PollUntil(Condition condition) {
  QElapsedTimer timer;
  timer.start();
  // The condition is tested before the clock and again after each round of events, and it may have
  // effects of its own, such as typing the text anew. False means that the time ran out, so the
  // caller has to assert on it.
  while (!condition()) {
    if (timer.hasExpired(5000)) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

TEST_F(MainWindowQuickEntryTest, EnterOnTheOpenCategoryListOnlyPicksTheCategory) {
  StartWithCategories();
  QApplication::setActiveWindow(window.get());
  Type("2002/10/05", 0, "昼食", "800");
  QComboBox& code = Get<QComboBox>("cmbCode");
  code.setFocus();
  code.showPopup();
  ASSERT_TRUE(PollUntil([] { return QApplication::activePopupWidget() != nullptr; }));
  QAbstractItemView& popupList = *code.view();
  // Only moves the highlight; the category changes when Return reaches the list. The boxes are
  // already filled in, so an Enter that leaked through to the window would add a row.
  popupList.setCurrentIndex(popupList.model()->index(2, 0));
  PressKey(popupList, Qt::Key_Return);
  EXPECT_EQ(code.currentIndex(), 2);
  EXPECT_TRUE(Rows().empty());
  EXPECT_FALSE(code.view()->isVisible());

  // With the list closed, Enter adds as anywhere in the window.
  PressKey(code, Qt::Key_Return);
  EXPECT_EQ(Rows(), (std::vector<Row>{{"2002/10/05", "102", "交通費", "昼食", "800"}}));
}

}  // namespace
}  // namespace velmora::testing

namespace velmora::testing {
namespace {

// Keys typed into the focused box as the keyboard gives them, one character a key.
void TypeKeys(QWidget& box, const QString& text) {
  for (QChar c : text) {
    // The key code is 0 and the character travels as the event's text, which is what the box
    // inserts. Sending keys rather than calling setText matters, because a completer follows the
    // user's edits and not text set by the program.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&box, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&box, &release);
  }
}

class DescriptionCompletionTest : public MainWindowSession {
 protected:
  // Starts with the October ledger loaded and September's beside it; the categories add 105
  // 雑費 to the three of the session.
  void StartWithLedgers() {
    // スーパー occurs three times over the two ledgers and スイミング twice, which settles the order of the
    // suggestions. Both change category between the months: the latest スーパー has 101 and the latest
    // スイミング has 105.
    WriteFile(folder / "200209.vlm", Cp932(u"2002/09/02,102,スーパー,100\r\n"
                                           u"2002/09/25,001,給料,250000\r\n"
                                           u"2002/09/26,101,スイミング,3000\r\n"));
    WriteFile(folder / "200210.vlm", Cp932(u"2002/10/01,101,スーパー,980\r\n"
                                           u"2002/10/03,101,スーパー,1200\r\n"
                                           u"2002/10/04,105,スイミング,3000\r\n"));
    // With AutoOpen and the last file set, the start-up opens October's ledger without a name
    // being passed to Start.
    WriteFile(SettingsFile(), "[Setting]\r\nAutoOpen=True\r\n[Path]\r\nLastSaveFile=" +
                                  (folder / "200210.vlm").string() + "\r\n");
    WriteFile(folder / "vlmcode.ini", kCategoryFile + Cp932(u"105,雑費\r\n"));
    Start();
    QApplication::setActiveWindow(window.get());
    Description().setFocus();
  }
  QLineEdit& Description() { return Get<QLineEdit>("txtContents"); }
  QCompleter& Completer() { return *Description().findChild<QCompleter*>(); }
  bool ListShown() { return Completer().popup()->isVisible(); }
  // Reads the matches from the popup's model, whether or not the popup is on screen; ListShown
  // tells that.
  QStringList Offered() {
    QStringList offered;
    const QAbstractItemModel& model = *Completer().popup()->model();
    for (int row = 0; row < model.rowCount(); ++row) {
      offered.push_back(model.index(row, 0).data().toString());
    }
    return offered;
  }
  // Types the text and waits for the list: the ledgers are learnt on a thread of their own.
  void TypeAndWaitForTheList(const QString& text) {
    TypeKeys(Description(), text);
    // A list still visible from earlier typing ends this wait at once. A failed ASSERT leaves this
    // helper only, not the test that called it.
    ASSERT_TRUE(PollUntil([this] { return ListShown(); })) << text.toStdString();
  }
};

TEST_F(DescriptionCompletionTest, OffersEarlierDescriptionsMostUsedFirst) {
  StartWithLedgers();
  TypeAndWaitForTheList(QStringLiteral("ス"));
  EXPECT_EQ(Offered(), QStringList({"スーパー", "スイミング"}));
  // スー still fits スーパー but no longer スイミング, and スール fits neither, so the list has to close.
  TypeKeys(Description(), QStringLiteral("ー"));
  EXPECT_EQ(Offered(), QStringList({"スーパー"}));
  TypeKeys(Description(), QStringLiteral("ル"));
  EXPECT_FALSE(ListShown());
  Description().clear();
  TypeKeys(Description(), QStringLiteral("給"));
  EXPECT_EQ(Offered(), QStringList({"給料"}));
}

TEST_F(DescriptionCompletionTest, TakingASuggestionFillsTheDescriptionAndItsLastCategory) {
  StartWithLedgers();
  Get<QLineEdit>("txtPrice").setText(QStringLiteral("500"));
  TypeAndWaitForTheList(QStringLiteral("ス"));
  QAbstractItemView& list = *Completer().popup();
  list.setCurrentIndex(list.model()->index(1, 0));
  PressKey(list, Qt::Key_Return);

  EXPECT_FALSE(ListShown());
  EXPECT_EQ(Description().text(), QStringLiteral("スイミング"));
  // 105 雑費 was the category of the October entry, the later one.
  EXPECT_EQ(Get<QComboBox>("cmbCode").currentIndex(), 3);
  EXPECT_EQ(Get<QLineEdit>("txtPrice").text(), QStringLiteral("500"));
  // Enter on the open list took the suggestion and added nothing.
  EXPECT_EQ(Rows().size(), 3u);

  // With the list closed the same key adds the entry, the fourth beside October's three.
  PressKey(Description(), Qt::Key_Return);
  EXPECT_EQ(Rows().size(), 4u);
}

TEST_F(DescriptionCompletionTest, EnterRightAfterTypingTakesTheFirstSuggestion) {
  StartWithLedgers();
  TypeAndWaitForTheList(QStringLiteral("ス"));
  // The test highlights no row, so Enter has to take row 0. Its category is index 1, the 101 of 3
  // October, not the 102 of September.
  PressKey(*Completer().popup(), Qt::Key_Return);
  EXPECT_FALSE(ListShown());
  EXPECT_EQ(Description().text(), QStringLiteral("スーパー"));
  EXPECT_EQ(Get<QComboBox>("cmbCode").currentIndex(), 1);
  EXPECT_EQ(Rows().size(), 3u);
}

TEST_F(DescriptionCompletionTest, AddedDescriptionsAreOfferedAndDeletedOnesForgotten) {
  StartWithLedgers();
  // Waiting for the list first makes sure that the ledgers are learnt; what follows is expected at
  // once, without polling.
  TypeAndWaitForTheList(QStringLiteral("ス"));
  Add("2002/10/06", 2, "薬局", "700");
  Description().setFocus();
  TypeKeys(Description(), QStringLiteral("薬"));
  EXPECT_EQ(Offered(), QStringList({"薬局"}));
  Description().clear();
  ClickRow(4);
  Get<QPushButton>("cmdDelete").click();
  Description().setFocus();
  TypeKeys(Description(), QStringLiteral("薬"));
  EXPECT_FALSE(ListShown());
}

TEST_F(DescriptionCompletionTest, SuggestionsFollowUndoAndRedo) {
  StartWithLedgers();
  TypeAndWaitForTheList(QStringLiteral("ス"));
  Description().clear();
  // Left open, the list would satisfy the next wait before the new text had any effect on it.
  Completer().popup()->hide();
  Add("2002/10/06", 1, "スキー", "5000");
  Get<QAction>("mnuUndo").trigger();
  Description().setFocus();
  TypeAndWaitForTheList(QStringLiteral("ス"));
  EXPECT_EQ(Offered(), QStringList({"スーパー", "スイミング"})) << "the undone entry is gone";
  Description().clear();
  Completer().popup()->hide();
  Get<QAction>("mnuRedo").trigger();
  Description().clear();  // the frame shows the entry the redo put back
  Description().setFocus();
  TypeAndWaitForTheList(QStringLiteral("スキ"));
  EXPECT_EQ(Offered(), QStringList({"スキー"}));
}

TEST_F(DescriptionCompletionTest, TextStillBeingComposedIsLeftAlone) {
  StartWithLedgers();
  TypeAndWaitForTheList(QStringLiteral("ス"));
  Description().clear();
  Completer().popup()->hide();
  QInputMethodEvent composing(QStringLiteral("す"), {});
  // Composed text is shown in the box but is not part of text(), which stays empty until the
  // commit. The commit arrives without a key press and must open the list all the same.
  QApplication::sendEvent(&Description(), &composing);
  EXPECT_FALSE(ListShown());
  EXPECT_EQ(Description().text(), QString());
  QInputMethodEvent committed;
  committed.setCommitString(QStringLiteral("ス"));
  QApplication::sendEvent(&Description(), &committed);
  EXPECT_EQ(Description().text(), QStringLiteral("ス"));
  EXPECT_TRUE(ListShown());
  EXPECT_EQ(Offered(), QStringList({"スーパー", "スイミング"}));
}

TEST_F(DescriptionCompletionTest, ALedgerWithoutTheMonthFormOffersOnlyItsOwnEntries) {
  WriteFile(folder / "200209.vlm", Cp932(u"2002/09/02,102,スーパー,100\r\n"));
  // 家計 names no month, so September's ledger in the same folder does not belong with it and スーパー
  // must be missing. The settings are written in Cp932 because the path in them holds Japanese.
  WriteFile(folder / "家計.vlm", Cp932(u"2002/10/04,101,スイミング,3000\r\n"));
  WriteFile(SettingsFile(), Cp932(u"[Setting]\r\nAutoOpen=True\r\n[Path]\r\nLastSaveFile=") +
                                Cp932((folder / "家計.vlm").u16string()) + "\r\n");
  StartWithCategories();
  Description().setFocus();
  TypeAndWaitForTheList(QStringLiteral("ス"));
  EXPECT_EQ(Offered(), QStringList({"スイミング"}));
}

// A description one character longer than the box holds is not offered: taking it would put
// only its start into the box.
TEST_F(DescriptionCompletionTest, ADescriptionTooLongForTheBoxIsNotOffered) {
  // A QLineEdit holds 32,767 characters by default. The long text is used twice and xa once, so it
  // would head the list if it were offered.
  const std::string tooLong = std::string(32'768, 'x');
  WriteFile(folder / "200210.vlm", "2002/10/01,101," + tooLong + ",1\r\n2002/10/02,101," + tooLong +
                                       ",1\r\n2002/10/03,102,xa,2\r\n");
  WriteFile(SettingsFile(), "[Setting]\r\nAutoOpen=True\r\n[Path]\r\nLastSaveFile=" +
                                (folder / "200210.vlm").string() + "\r\n");
  StartWithCategories();
  Description().setFocus();
  TypeAndWaitForTheList(QStringLiteral("x"));
  EXPECT_EQ(Offered(), QStringList({"xa"}));
}

TEST_F(DescriptionCompletionTest, OpeningAnotherLedgerOffersWhatThatOneKnows) {
  StartWithLedgers();
  TypeAndWaitForTheList(QStringLiteral("ス"));
  Description().clear();
  WriteFile(folder / "200301.vlm", Cp932(u"2003/01/04,102,ステーキ,3000\r\n"));
  WriteFile(folder / "200212.vlm", Cp932(u"2002/12/24,101,スキー,9000\r\n"));
  prompts.AnswerNextFileDialog(QString::fromStdString((folder / "200301.vlm").string()));
  Get<QAction>("mnuOpen").trigger();
  Description().setFocus();
  // The list of the new ledger's descriptions, once it has been learnt.
  ASSERT_TRUE(PollUntil([this] {
    // The text is typed anew in each round, since the list may still be that of the ledger before.
    // The match is exact, so スーパー from October has to be gone.
    Description().clear();
    TypeKeys(Description(), QStringLiteral("ス"));
    return Offered() == QStringList({"スキー", "ステーキ"});
  }));
}

// What the ledger's entries were when it was loaded is learnt, whatever another program
// writes to its file afterwards.
TEST_F(DescriptionCompletionTest, TheLedgerIsLearntAsItWasLoaded) {
  StartWithLedgers();
  WriteFile(folder / "200301.vlm", Cp932(u"2003/01/04,102,ステーキ,3000\r\n"));
  WriteFile(folder / "200212.vlm", Cp932(u"2002/12/24,101,スキー,9000\r\n"));
  prompts.AnswerNextFileDialog(QString::fromStdString((folder / "200301.vlm").string()));
  Get<QAction>("mnuOpen").trigger();
  // Written straight after the opening, while the learning may still be under way. Had the file
  // been read again, スープ would be offered in place of ステーキ.
  WriteFile(folder / "200301.vlm", Cp932(u"2003/01/05,102,スープ,400\r\n"));
  Description().setFocus();
  ASSERT_TRUE(PollUntil([this] {
    Description().clear();
    TypeKeys(Description(), QStringLiteral("ス"));
    return Offered() == QStringList({"スキー", "ステーキ"});
  })) << Offered().join(u',').toStdString();
}

class ForgivingInputTest : public MainWindowSession {};

TEST_F(ForgivingInputTest, FullWidthDigitsAndSignsAreStoredInAscii) {
  StartWithCategories();
  // Date and amount are stored in ASCII, the day padded to 05, while the description keeps its
  // full-width １０. The comma of -1,500 goes into the file as it is, without quotes.
  Add(QStringLiteral("２００２／１０／５"), 1, QStringLiteral("電気代１０月分"),
      QStringLiteral("１２００"));
  Add("2002/10/06", 1, QStringLiteral("返金"), QStringLiteral("－１，５００"));
  prompts.AnswerNextFileDialog(QString::fromStdString((folder / "200210.vlm").string()));
  Get<QAction>("mnuSave").trigger();
  EXPECT_EQ(ReadFile(folder / "200210.vlm"),
            Cp932(u"2002/10/05,101,電気代１０月分,1200\r\n2002/10/06,101,返金,-1,500\r\n"));
}

// Today is 2002/10/05: a ledger without a month in its name puts the date nearest to today.
TEST_F(ForgivingInputTest, AMonthAndDayTakeTheYearNearestToday) {
  StartWithCategories();
  // The dates expected here fit a distance counted in months, with a tie staying in the present
  // year. April is six months from October either way and stays in 2002; March is seven back but
  // five ahead and goes to 2003. In days, 2003/04/05 would win at 182 ahead against 183 back.
  const struct {
    QString typed;
    QString date;
  } cases[] = {
      {"12/5", "2002/12/05"}, {"１１／３", "2002/11/03"}, {"4/5", "2002/04/05"},
      {"3/2", "2003/03/02"},  {"1999/3/1", "1999/03/01"},
  };
  for (const auto& c : cases) {
    // The typed date doubles as the description, because the list is sorted by date and the row a
    // new entry lands in changes from case to case.
    Add(c.typed, 1, c.typed, "1");
    const int row = static_cast<int>(Descriptions().indexOf(c.typed));
    ASSERT_GE(row, 0) << c.typed.toStdString();
    EXPECT_EQ(Rows()[static_cast<size_t>(row)][0], c.date) << c.typed.toStdString();
  }
  // Modified, an entry of another year takes the same rule, not its own year.
  ClickRow(1);
  ASSERT_EQ(Rows()[0][0], QStringLiteral("1999/03/01"));
  // With a row selected, cmdAdd changes that entry instead of adding one. 3/1 becomes 2003/03/01,
  // so the entry moves from the first row to the fourth, just before 3/2.
  Get<QLineEdit>("txtDate").setText("3/1");
  Get<QPushButton>("cmdAdd").click();
  EXPECT_EQ(Descriptions(), QStringList({"4/5", "１１／３", "12/5", "1999/3/1", "3/2"}));
  EXPECT_EQ(Rows()[3][0], QStringLiteral("2003/03/01"));
}

// In 200301.vlm, a date is put nearest to January 2003, whatever today is.
TEST_F(ForgivingInputTest, AMonthAndDayTakeTheYearNearestTheMonthOfTheLedgersName) {
  WriteFile(folder / "200301.vlm", "");
  StartWithCategories();
  prompts.AnswerNextFileDialog(QString::fromStdString((folder / "200301.vlm").string()));
  Get<QAction>("mnuOpen").trigger();
  // July is six months from January either way and stays in 2003, while August is seven ahead but
  // five back and falls in 2002.
  const struct {
    QString typed;
    QString date;
  } cases[] = {
      {"12/31", "2002/12/31"},
      {"1/5", "2003/01/05"},
      {"7/1", "2003/07/01"},
      {"8/1", "2002/08/01"},
  };
  for (const auto& c : cases) {
    Add(c.typed, 1, c.typed, "1");
    const int row = static_cast<int>(Descriptions().indexOf(c.typed));
    ASSERT_GE(row, 0) << c.typed.toStdString();
    EXPECT_EQ(Rows()[static_cast<size_t>(row)][0], c.date) << c.typed.toStdString();
  }
}

TEST_F(ForgivingInputTest, TheListShowsAmountsGroupedAndTheLedgerKeepsThemAsTyped) {
  StartWithCategories();
  // Plain whole numbers are grouped for display, 285000 as 285,000, while text that already has a
  // comma or is no number, such as 12,34 or abc, shows as typed.
  for (const char* amount : {"1200", "285000", "1,280", "abc", "-50000", "12,34"}) {
    Add("2002/10/05", 1, "x", amount);
  }
  QStringList shown;
  for (const Row& row : Rows()) shown.push_back(row[4]);
  EXPECT_EQ(shown, QStringList({"1,200", "285,000", "1,280", "abc", "-50,000", "12,34"}));
  prompts.AnswerNextFileDialog(QString::fromStdString((folder / "200210.vlm").string()));
  Get<QAction>("mnuSave").trigger();
  EXPECT_EQ(ReadFile(folder / "200210.vlm"),
            "2002/10/05,101,x,1200\r\n2002/10/05,101,x,285000\r\n2002/10/05,101,x,1,280\r\n"
            "2002/10/05,101,x,abc\r\n2002/10/05,101,x,-50000\r\n2002/10/05,101,x,12,34\r\n");
}

TEST_F(ForgivingInputTest, DeleteIsDisabledWheneverNoEntryIsSelected) {
  StartWithCategories();
  QPushButton& remove = Get<QPushButton>("cmdDelete");
  Add("2002/10/01", 1, "a", "1");
  Add("2002/10/02", 1, "b", "1");
  Add("2002/10/03", 1, "c", "1");
  // The cases build on one another. The modify turns a into B on 4 October and so moves it to the
  // end, the delete then takes b, and New, with its message answered No, clears the rest, which is
  // why the list ends empty.
  const struct {
    const char* what;
    std::function<void()> act;
  } cases[] = {
      {"a modify", [this] { Add("2002/10/04", 1, "B", "1"); }},
      {"a delete", [this] { Get<QPushButton>("cmdDelete").click(); }},
      {"New",
       [this] {
         prompts.AnswerNextMessage(MessageAnswer::No);
         Get<QAction>("mnuNew").trigger();
       }},
  };
  for (const auto& c : cases) {
    ClickRow(1);
    ASSERT_TRUE(remove.isEnabled()) << c.what;
    c.act();
    // Rows count from 1 here, so 0 stands for no selection.
    EXPECT_EQ(List().SelectedIndex(), 0) << c.what;
    EXPECT_FALSE(remove.isEnabled()) << c.what;
  }
  EXPECT_TRUE(Rows().empty());
}

}  // namespace
}  // namespace velmora::testing
