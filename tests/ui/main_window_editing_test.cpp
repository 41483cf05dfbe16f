/*
 * Drives the input frame and the entry list of the main window as a user would, and checks the
 * list, the frame's mode, the messages and the layout. Add fills the frame and presses its button,
 * which adds an entry or, once a row is selected, modifies that row's entry. Selecting a row fills
 * the frame and enables 削除; modifying or deleting returns the frame to adding. ClickRow and
 * SelectedIndex count rows from 1, with 0 for no selection, while Rows() and the model count from
 * 0. Sizes are mostly given in twips, 15 to a pixel.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QWindow>

#include "main_window_session.h"
#include "support/key_strokes.h"
#include "support/program_fonts.h"
#include "support/shown_text.h"
#include "support/twips_pixels.h"

namespace velmora::testing {
namespace {

using MainWindowEditingTest = MainWindowSession;

// Goes with the title 入力不足. The three messages after it share their first line, name the field at
// fault and go with 入力エラー.
const QString kIncomplete = QStringLiteral("全ての項目を記入してください");
const QString kInvalidDate =
    QStringLiteral("入力値が不正です\r\n日付: 2026/12/5 や 12/5 の形で入力してください。");
const QString kInvalidDescription = QStringLiteral(
    "入力値が不正です\r\n内訳: 半角の「,」、改行、シフトJISにない文字は使えません。");
const QString kInvalidAmount =
    QStringLiteral("入力値が不正です\r\n金額: 数字で入力してください（例: 1200）。");

TEST_F(MainWindowEditingTest, StartsWithTheDesignedLayout) {
  // Made before the window, because the column widths checked below depend on the font the text is
  // measured in.
  const ProgramFonts fonts;
  StartWithCategories();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Velmora"));
  EXPECT_EQ(window->width(), 577);
  // The inner area without the menu bar: 4785 twips are 319 pixels.
  EXPECT_EQ(window->centralWidget()->height() + Get<StatusPanels>("stbStatus").height(), 319);
  // The list ends 300 twips, or 20 pixels, above the bottom of the inner area; the status bar
  // takes 17 of them.
  ExpectLayout(*window->centralWidget(), {{"lvList", 120, 0, 6015, 4785 - 300},
                                          {"Frame1", 6240, 0, 2295, 1935},
                                          {"cmdAdd", 6240, 2040, 1095, 375},
                                          {"cmdDelete", 7440, 2040, 1095, 375}});
  ExpectLayout(Get<QWidget>("Frame1"), {{"Label1", 120, 375, 375, 255},
                                        {"txtDate", 600, 360, 1215, 270},
                                        {"Label2", 120, 765, 375, 255},
                                        {"cmbCode", 600, 720, 1455, 300},
                                        {"Label3", 120, 1095, 375, 255},
                                        {"txtContents", 600, 1080, 1455, 270},
                                        {"Label4", 120, 1455, 375, 255},
                                        {"txtPrice", 600, 1440, 1455, 270}});
  EXPECT_EQ(Get<QPushButton>("cmdAdd").text(), QStringLiteral("追加(&A)"));
  EXPECT_EQ(Get<QPushButton>("cmdDelete").text(), QStringLiteral("削除(&R)"));
  // No row is selected at the start, so there is nothing to delete.
  EXPECT_FALSE(Get<QPushButton>("cmdDelete").isEnabled());
  EXPECT_EQ(StatusText(), QString());
  EXPECT_EQ(Get<QWidget>("stbStatus").height(), 17);  // 255 twips

  const QAbstractItemModel& model = *List().model();
  const QStringList headers = {"日付", "区分コード", "区分名", "内訳", "金額"};
  // Looks at the entries' own five columns; 残高 follows them at index 5.
  for (int column = 0; column < 5; ++column) {
    EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString(), headers[column]);
  }
  // In the program's fonts the date, the names (short enough here) and the amount keep their
  // design widths; the code column fits its caption, and the description takes what the others
  // leave.
  EXPECT_EQ(List().columnWidth(0), PixelsOfTwips(1000));
  EXPECT_EQ(List().columnWidth(2), PixelsOfTwips(800));
  EXPECT_EQ(List().columnWidth(4), PixelsOfTwips(1200));
  EXPECT_GT(List().columnWidth(1), PixelsOfTwips(500));
  // The columns together fill the viewport exactly, so the list neither scrolls sideways nor
  // leaves a gap at its right.
  EXPECT_EQ(List().horizontalHeader()->length(), List().viewport()->width());
  // Tests the one flag, since the alignment may carry a vertical part as well.
  EXPECT_TRUE(model.headerData(4, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>() &
              Qt::AlignRight);
}

TEST_F(MainWindowEditingTest, AWidenedWindowGivesTheDescriptionTheWidthItGains) {
  const ProgramFonts fonts;
  StartWithCategories();
  const int before = List().columnWidth(3);
  window->resize(window->width() + 150, window->height());
  // Lets the resize reach the list before the widths are read.
  QApplication::processEvents();
  // All 150 pixels go to the description; the date and amount columns keep their widths.
  EXPECT_EQ(List().columnWidth(3), before + 150);
  EXPECT_EQ(List().columnWidth(0), PixelsOfTwips(1000));
  EXPECT_EQ(List().columnWidth(4), PixelsOfTwips(1200));
}

TEST_F(MainWindowEditingTest, AtTheLeastSizeTheCodeCaptionAndEveryNameShowWhole) {
  const ProgramFonts fonts;
  // Has to stand before Start so that the window comes up with these names; the last one is the
  // longest and sets the width of the name column.
  WriteFile(folder / "vlmcode.ini", Cp932(u"001,給料\r\n104,水道光熱費\r\n105,子どもの習い事\r\n"));
  Start();
  window->resize(1, 1);  // springs back to 6000 by 3500 twips outside
  QApplication::processEvents();
  // 6000 twips at 15 to a pixel are 400 pixels, measured with the window's frame.
  EXPECT_EQ(window->frameGeometry().width(), 400);
  // A caption stands between margins of two pixels, an item's text between margins of three.
  const QHeaderView& header = *List().horizontalHeader();
  const int caption = header.fontMetrics().horizontalAdvance(QStringLiteral("区分コード"));
  EXPECT_GE(List().columnWidth(1), caption + 4);
  const int name = List().fontMetrics().horizontalAdvance(QStringLiteral("子どもの習い事"));
  EXPECT_GE(List().columnWidth(2), name + 6);
  EXPECT_EQ(List().columnWidth(0), PixelsOfTwips(1000));
  EXPECT_EQ(List().columnWidth(4), PixelsOfTwips(1200));
}

TEST_F(MainWindowEditingTest, TabWalksListButtonsThenTheInputFrame) {
  StartWithCategories();
  Get<QPushButton>("cmdDelete").setEnabled(true);
  // Ends on the list again, to show that the chain closes and no further stop lies between the
  // amount and the list.
  const QStringList order = {"lvList",  "cmdAdd",      "cmdDelete", "txtDate",
                             "cmbCode", "txtContents", "txtPrice",  "lvList"};
  QWidget* widget = &List();
  for (qsizetype i = 1; i < order.size(); ++i) {
    // The focus chain also holds widgets that Tab passes over, such as labels and hidden ones.
    // Skipping those leaves the stops a user would meet.
    do {
      widget = widget->nextInFocusChain();
    } while (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisible());
    EXPECT_EQ(widget->objectName(), order[i]) << "after " << order[i - 1].toStdString();
  }
}

TEST_F(MainWindowEditingTest, AddingTakesTheNormalisedDateAndReadiesTheNextEntry) {
  StartWithCategories();
  // Only an active window can have a focus widget, which the hasFocus check below needs.
  window->activateWindow();
  // The date is stored as 2002/10/05. The amount abc is taken as it stands: a figure that cannot
  // be read as a number is no reason to refuse an entry.
  Add("2/10/5", 2, "電車", "abc");
  EXPECT_EQ(Rows(), (std::vector<Row>{{"2002/10/05", "102", "交通費", "電車", "abc"}}));
  // The date box keeps what was typed, not the normalised form, so the next entry of the same day
  // needs no new date. The other boxes are cleared and the category returns to the first.
  EXPECT_EQ(Get<QLineEdit>("txtDate").text(), QStringLiteral("2/10/5"));
  EXPECT_EQ(Get<QLineEdit>("txtContents").text(), QString());
  EXPECT_EQ(Get<QLineEdit>("txtPrice").text(), QString());
  EXPECT_EQ(Get<QComboBox>("cmbCode").currentIndex(), 0);
  EXPECT_TRUE(Get<QLineEdit>("txtDate").hasFocus());
  EXPECT_FALSE(window->flgSaved());
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(MainWindowEditingTest, EntersTheListInDateOrderAfterTheEntriesOfTheirDate) {
  StartWithCategories();
  Add("2002/10/05", 1, "a", "1");
  Add("2002/10/01", 1, "b", "1");
  Add("2002/10/05", 1, "c", "1");
  // Typed with a one-digit month, it must still come first. Compared as typed, 2002/9/30 would
  // sort after 2002/10/05; as 2002/09/30 it sorts before.
  Add("2002/9/30", 1, "d", "1");
  // c has the date of a and was added later, so it follows a.
  EXPECT_EQ(Descriptions(), QStringList({"d", "b", "a", "c"}));
}

TEST_F(MainWindowEditingTest, EnterAnywhereInTheWindowPressesTheAddButton) {
  StartWithCategories();
  // The key press goes to the box that has the focus, and the window must be active for Enter to
  // reach its button.
  QApplication::setActiveWindow(window.get());
  Type("2002/10/05", 1, "昼食", "800");
  Get<QLineEdit>("txtPrice").setFocus();
  PressKey(Get<QLineEdit>("txtPrice"), Qt::Key_Return);
  EXPECT_EQ(Descriptions(), QStringList({"昼食"}));
}

// Input the frame must refuse, with the message it gives. Category -1 leaves the combo box without
// a choice.
struct RefusedInput {
  const char* what;
  QString date;
  int category;
  QString description;
  QString amount;
  QString message;
};

// Each row has one thing wrong, so the message shows which check refused it. The table copies the
// message texts when the program starts, and objects of one file are set up in order, so those
// constants must stay above it.
const RefusedInput kRefused[] = {
    {"no date", "", 0, "x", "1", kIncomplete},
    {"no category", "2002/10/05", -1, "x", "1", kIncomplete},
    {"no description", "2002/10/05", 0, "", "1", kIncomplete},
    {"no amount", "2002/10/05", 0, "x", "", kIncomplete},
    {"no slash", "20021005", 0, "x", "1", kInvalidDate},
    {"a month past the day", "10/5/", 0, "x", "1", kInvalidDate},
    {"a comma in the description", "2002/10/05", 0, "a,b", "500", kInvalidDescription},
    {"a description CP932 cannot hold", "2002/10/05", 0, QString::fromUtf8("caf\u00e9"), "1",
     kInvalidDescription},
    {"an amount CP932 cannot hold", "2002/10/05", 0, "x", QString::fromUtf8("\u00bd"),
     kInvalidAmount},
};

TEST_F(MainWindowEditingTest, RefusedInputShowsItsMessageAndChangesNothing) {
  StartWithCategories();
  Add("2002/10/01", 1, "kept", "100");
  prompts.AnswerNextFileDialog(QString::fromStdString((folder / "kept.vlm").string()));
  // Saves first, so that the saved state checked below would change if a refused input counted as
  // an edit.
  Get<QAction>("mnuSave").trigger();
  for (const RefusedInput& input : kRefused) {
    prompts.messages.clear();
    Add(input.date, input.category, input.description, input.amount);
    ASSERT_EQ(prompts.messages.size(), 1u) << input.what;
    EXPECT_EQ(prompts.messages[0].text, input.message) << input.what;
    // A missing field and a field that cannot be used differ in their titles; the text decides
    // which is expected.
    EXPECT_EQ(prompts.messages[0].title, input.message == kIncomplete
                                             ? QStringLiteral("入力不足")
                                             : QStringLiteral("入力エラー"));
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(Descriptions(), QStringList({"kept"})) << input.what;
    // The refused text stays in the frame for the user to correct; an accepted entry would have
    // cleared it.
    EXPECT_EQ(Get<QLineEdit>("txtContents").text(), input.description) << input.what;
    EXPECT_TRUE(window->flgSaved()) << input.what;
  }
}

TEST_F(MainWindowEditingTest, WithNoMessagesRefusedInputIsSilentlyNotTaken) {
  StartWithCategories();
  // Set after the start and effective at once. It silences the message only; the input is still
  // refused.
  state.preferences.nonMsg = true;
  for (const RefusedInput& input : kRefused)
    Add(input.date, input.category, input.description, input.amount);
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_TRUE(Rows().empty());
}

TEST_F(MainWindowEditingTest, SelectingAnEntryFillsTheInputFrameForModifying) {
  StartWithCategories();
  Add("2002/10/01", 2, "バス", "220");
  Add("2002/10/02", 1, "弁当", "500");
  ClickRow(1);
  EXPECT_EQ(Get<QLineEdit>("txtDate").text(), QStringLiteral("2002/10/01"));
  // Index 2 is 交通費, found from the entry's code; the last Add had left the box on the first
  // category.
  EXPECT_EQ(Get<QComboBox>("cmbCode").currentIndex(), 2);
  EXPECT_EQ(Get<QLineEdit>("txtContents").text(), QStringLiteral("バス"));
  EXPECT_EQ(Get<QLineEdit>("txtPrice").text(), QStringLiteral("220"));
  EXPECT_TRUE(Get<QPushButton>("cmdDelete").isEnabled());
  EXPECT_EQ(Get<QPushButton>("cmdAdd").text(), QStringLiteral("修正(&M)"));
}

// One walk through the list by keys, starting at the first row.
struct MoveCase {
  const char* what;
  // The keys in the order struck, each with its modifiers; empty braces mean none.
  std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;
  QString shown;  // the description the frame shows, and the entry 削除 takes out
};

// Five entries a to e; the user clicks a, moves in the list with the keys and presses 削除.
TEST_F(MainWindowEditingTest, TheFrameFollowsTheSelectionWhateverKeyMovesIt) {
  // All five rows fit on one page, so Page Down reaches e and Page Up reaches a in a single step.
  const MoveCase cases[] = {
      {"Down twice", {{Qt::Key_Down, {}}, {Qt::Key_Down, {}}}, "c"},
      {"End", {{Qt::Key_End, {}}}, "e"},
      {"End, then Up", {{Qt::Key_End, {}}, {Qt::Key_Up, {}}}, "d"},
      {"Page Down", {{Qt::Key_PageDown, {}}}, "e"},
      {"End, then Home", {{Qt::Key_End, {}}, {Qt::Key_Home, {}}}, "a"},
      {"End, then Page Up", {{Qt::Key_End, {}}, {Qt::Key_PageUp, {}}}, "a"},
  };
  for (const MoveCase& c : cases) {
    StartWithCategories();
    for (const char* tag : {"a", "b", "c", "d", "e"}) Add("2002/10/01", 1, tag, "1");
    ClickRow(1);
    // Without the focus in the list the keys would go elsewhere and the checks below would say
    // nothing about it.
    ASSERT_TRUE(FocusIn(*window, List())) << c.what;
    for (const auto& [key, modifiers] : c.keys) StrikeKey(*window, key, modifiers);
    EXPECT_EQ(Get<QLineEdit>("txtContents").text(), c.shown) << c.what;
    // The selected row is the frame's entry, which 修正 would change.
    EXPECT_EQ(List().model()->index(List().SelectedIndex() - 1, 3).data().toString(), c.shown)
        << c.what;
    EXPECT_EQ(Get<QPushButton>("cmdAdd").text(), QStringLiteral("修正(&M)")) << c.what;
    // Deleting shows which entry the frame really stands for, and not only which text it displays.
    Get<QPushButton>("cmdDelete").click();
    QStringList left = {"a", "b", "c", "d", "e"};
    left.removeOne(c.shown);
    EXPECT_EQ(Descriptions(), left) << c.what;
  }
}

TEST_F(MainWindowEditingTest, TheFrameModifiesTheEntryASearchSelected) {
  StartWithCategories();
  Add("2002/10/01", 1, "a", "1");
  Add("2002/10/12", 1, "b", "1");
  Add("2002/10/25", 1, "c", "1");
  ClickRow(3);
  // Moves the selection without a click or an arrow key. Of the three dates only 2002/10/12 begins
  // with 2002/10/1; 2002/10/01 has a 0 there.
  List().keyboardSearch("2002/10/1");
  EXPECT_EQ(Get<QLineEdit>("txtDate").text(), QStringLiteral("2002/10/12"));
  Get<QLineEdit>("txtPrice").setText("7");
  Get<QPushButton>("cmdAdd").click();
  EXPECT_EQ(Rows()[1], (Row{"2002/10/12", "101", "食費", "b", "7"}));
  // c was the row clicked before the search. Its amount is unchanged, so the frame did not go on
  // modifying the old row.
  EXPECT_EQ(Rows()[2][4], QStringLiteral("1"));
}

TEST_F(MainWindowEditingTest, WithNoEntrySelectedTheFrameAddsAndCannotDelete) {
  StartWithCategories();
  Add("2002/10/01", 1, "a", "1");
  Add("2002/10/02", 1, "b", "1");
  ClickRow(2);
  Get<QAction>("mnuUndo").trigger();  // takes b, the entry the frame shows, out
  ASSERT_EQ(Descriptions(), QStringList({"a"}));
  EXPECT_EQ(List().SelectedIndex(), 0);
  EXPECT_EQ(Get<QPushButton>("cmdAdd").text(), QStringLiteral("追加(&A)"));
  EXPECT_FALSE(Get<QPushButton>("cmdDelete").isEnabled());
  // The frame still holds the text of b, but with nothing selected the button adds a new entry
  // instead of modifying one.
  Get<QPushButton>("cmdAdd").click();
  EXPECT_EQ(Descriptions(), QStringList({"a", "b"})) << "the frame's entry added anew";
}

TEST_F(MainWindowEditingTest, SelectingAnEntryOfAnUnknownCodeKeepsTheCategory) {
  // Code 199 is in no category, so its name shows empty and the combo box has nothing to choose
  // for it.
  WriteFile(folder / "led.vlm", "2002/10/01,199,x,1\r\n");
  // AutoOpen with LastSaveFile makes the window load this ledger at the start, without a dialog.
  WriteFile(SettingsFile(), "[Setting]\r\nAutoOpen=True\r\n[Path]\r\nLastSaveFile=" +
                                (folder / "led.vlm").string() + "\r\n");
  StartWithCategories();
  EXPECT_EQ(Rows(), (std::vector<Row>{{"2002/10/01", "199", "", "x", "1"}}));
  // Any choice but the default, so that a reset by the click would be noticed.
  Get<QComboBox>("cmbCode").setCurrentIndex(1);
  ClickRow(1);
  EXPECT_EQ(Get<QComboBox>("cmbCode").currentIndex(), 1);
  EXPECT_EQ(Get<QLineEdit>("txtContents").text(), QStringLiteral("x"));
}

TEST_F(MainWindowEditingTest, ModifyingPutsTheChangedEntryInItsPlaceAndSortsByDate) {
  StartWithCategories();
  for (const char* tag : {"a", "b", "c", "d", "e"}) Add("2002/10/03", 1, tag, "1");
  ClickRow(3);
  // c is changed where it stands. Taken out and added anew, it would land after e, since all five
  // share one date.
  Add("2002/10/03", 2, "C", "2");
  EXPECT_EQ(Descriptions(), QStringList({"a", "b", "C", "d", "e"}));
  EXPECT_EQ(Rows()[2], (Row{"2002/10/03", "102", "交通費", "C", "2"}));
  EXPECT_EQ(Get<QPushButton>("cmdAdd").text(), QStringLiteral("追加(&A)"));
  EXPECT_FALSE(window->flgSaved());

  ClickRow(2);
  // The new date is earlier than the others, so here the entry does move, from second place to
  // first.
  Add("2002/10/01", 1, "B", "1");
  EXPECT_EQ(Descriptions(), QStringList({"B", "a", "C", "d", "e"}));
}

TEST_F(MainWindowEditingTest, AnInvalidModificationKeepsTheEntryAndTheMode) {
  StartWithCategories();
  Add("2002/10/01", 1, "a", "1");
  Add("2002/10/02", 1, "b", "1");
  ClickRow(2);
  // Written with a hyphen in place of slashes, the date is refused.
  Add("10-2", 1, "B", "1");
  EXPECT_EQ(prompts.messages.back().text, kInvalidDate);
  EXPECT_EQ(Descriptions(), QStringList({"a", "b"}));
  // The refusal must not end the modifying, or the corrected input would be added as a third
  // entry.
  EXPECT_EQ(Get<QPushButton>("cmdAdd").text(), QStringLiteral("修正(&M)"));
  // Still the second entry's: the corrected date modifies it.
  Add("2002/10/02", 1, "B", "1");
  EXPECT_EQ(Descriptions(), QStringList({"a", "B"}));
}

TEST_F(MainWindowEditingTest, DeletingReturnsTheFrameToAdding) {
  StartWithCategories();
  Add("2002/10/01", 1, "a", "1");
  Add("2002/10/02", 1, "b", "1");
  ClickRow(1);
  Get<QPushButton>("cmdDelete").click();
  EXPECT_EQ(Descriptions(), QStringList({"b"}));
  EXPECT_FALSE(Get<QPushButton>("cmdDelete").isEnabled());
  EXPECT_EQ(Get<QPushButton>("cmdAdd").text(), QStringLiteral("追加(&A)"));
  // The deleted entry's date stays for the next input, while its description is cleared.
  EXPECT_EQ(Get<QLineEdit>("txtDate").text(), QStringLiteral("2002/10/01"));
  EXPECT_EQ(Get<QLineEdit>("txtContents").text(), QString());
}

// A ledger to load, the row to delete, counted from 1, and the descriptions that remain.
struct DeleteCase {
  const char* what;
  std::string ledger;
  int row;
  QStringList left;
};

// A deletion is a change like any other: closing afterwards asks before it is dropped.
TEST_F(MainWindowEditingTest, DeletingFromASavedLedgerMarksItUnsaved) {
  // The second case empties the ledger: having no entries left must not make it count as saved.
  const DeleteCase cases[] = {
      {"one of several", "2002/10/01,101,a,1\r\n2002/10/02,101,b,1\r\n", 2, {"a"}},
      {"the last remaining entry", "2002/10/01,101,a,1\r\n", 1, {}},
  };
  for (const DeleteCase& c : cases) {
    WriteFile(folder / "led.vlm", c.ledger);
    WriteFile(SettingsFile(), "[Setting]\r\nAutoOpen=True\r\n[Path]\r\nLastSaveFile=" +
                                  (folder / "led.vlm").string() + "\r\n");
    StartWithCategories();
    // Checked first, because otherwise the unsaved state below might not come from the deletion.
    ASSERT_TRUE(window->flgSaved()) << c.what;
    ClickRow(c.row);
    Get<QPushButton>("cmdDelete").click();
    EXPECT_EQ(Descriptions(), c.left) << c.what;
    EXPECT_FALSE(window->flgSaved()) << c.what;
    EXPECT_EQ(StatusText(), QString()) << c.what;
    prompts.messages.clear();
    // Cancel keeps the window open, which the visibility check at the end confirms.
    prompts.AnswerNextMessage(MessageAnswer::Cancel);
    window->close();
    ASSERT_EQ(prompts.messages.size(), 1u) << c.what;
    EXPECT_EQ(prompts.messages[0].text, QStringLiteral("保存していません。\r\n保存しますか？"))
        << c.what;
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::YesNoCancel) << c.what;
    EXPECT_TRUE(window->isVisible()) << c.what;
  }
}

TEST_F(MainWindowEditingTest, DeleteWithNoEntrySelectedDoesNothing) {
  StartWithCategories();
  Add("2002/10/01", 1, "a", "1");
  Add("2002/10/02", 1, "b", "1");
  ClickRow(1);
  Add("2002/10/03", 1, "A", "1");  // the modified entry leaves the list, and its selection with it
  // Makes sure that nothing is selected; otherwise the click below would rightly delete an entry.
  ASSERT_EQ(List().SelectedIndex(), 0);
  Get<QPushButton>("cmdDelete").click();
  EXPECT_EQ(Descriptions(), QStringList({"b", "A"}));
}

TEST_F(MainWindowEditingTest, ALoadedLedgerKeepsItsFileOrderUntilTheFirstAdd) {
  WriteFile(folder / "led.vlm",
            "2002/10/05,101,a,1\r\n2002/10/01,101,b,1\r\n2002/10/05,101,c,1\r\n");
  WriteFile(SettingsFile(), "[Setting]\r\nAutoOpen=True\r\n[Path]\r\nLastSaveFile=" +
                                (folder / "led.vlm").string() + "\r\n");
  StartWithCategories();
  // Loading leaves the order of the file alone, although its dates are not sorted.
  EXPECT_EQ(Descriptions(), QStringList({"a", "b", "c"}));
  Add("2002/10/05", 1, "d", "1");
  // The add sorts the whole list by date and keeps entries of one date in their order: b moves to
  // the front, a stays before c, and d comes last.
  EXPECT_EQ(Descriptions(), QStringList({"b", "a", "c", "d"}));
}

// An inner size to ask for and the outer size that must result. A 0 in one direction means that
// the request is granted there.
struct SizeCase {
  const char* what;
  int innerWidth, innerHeight;            // asked for, in pixels
  int leastOuterWidth, leastOuterHeight;  // in twips; 0 where the size asked for is kept
};

TEST_F(MainWindowEditingTest, FollowsTheWindowSize) {
  StartWithCategories();
  const int menu = window->menuBar()->height();
  // What the window's border and title add around the inner size. The least size applies to the
  // outer size, so granted requests are compared with this added.
  const QSize frame = window->frameGeometry().size() - window->size();
  const SizeCase cases[] = {
      {"narrower than 6000 twips", 300, 400, 6000, 0},
      {"lower than 3500 twips", 600, 100, 0, 3500},
      {"both", 10, 10, 6000, 3500},
      {"larger", 900, 500, 0, 0},
  };
  for (const SizeCase& c : cases) {
    window->resize(c.innerWidth, c.innerHeight);
    QApplication::processEvents();
    const QRect outer = window->frameGeometry();
    EXPECT_EQ(outer.width(),
              c.leastOuterWidth ? PixelsOfTwips(c.leastOuterWidth) : c.innerWidth + frame.width())
        << c.what;
    EXPECT_EQ(outer.height(), c.leastOuterHeight ? PixelsOfTwips(c.leastOuterHeight)
                                                 : c.innerHeight + frame.height())
        << c.what;
    // In twips: the frame 2415 from the right edge, 2295 by 1935; the buttons 2040 down, 1095
    // by 375, the second 1215 from the right; the list from 120, 2640 narrower and 300 lower
    // than the inner area.
    const int width = window->width();
    // The widgets' positions count from below the menu bar, so its height comes off the window's.
    const int height = window->height() - menu;
    // At 15 twips to a pixel, 2415 gives 161, and 2295 by 1935 gives 153 by 129.
    EXPECT_EQ(Get<QWidget>("Frame1").geometry(), QRect(width - 161, 0, 153, 129)) << c.what;
    EXPECT_EQ(Get<QWidget>("cmdAdd").geometry(), QRect(width - 161, 136, 73, 25)) << c.what;
    EXPECT_EQ(Get<QWidget>("cmdDelete").geometry(), QRect(width - 81, 136, 73, 25)) << c.what;
    // 120, 2640 and 300 twips are 8, 176 and 20 pixels.
    EXPECT_EQ(List().geometry(), QRect(8, 0, width - 176, height - 20)) << c.what;
  }
}

TEST_F(MainWindowEditingTest, AMaximisedWindowLaysOutByItsInnerSize) {
  StartWithCategories();
  window->showMaximized();
  QApplication::processEvents();
  ASSERT_TRUE(window->isMaximized());
  // 577 is the opening width; a greater one shows that the window really grew before the positions
  // are checked.
  EXPECT_GT(window->width(), 577);
  EXPECT_EQ(Get<QWidget>("Frame1").x(), window->width() - 161);  // 2415 twips from the right
  EXPECT_EQ(List().width(), window->width() - 176);              // 2640 twips narrower
}

// Runs the same checks once for each set of fonts, since the widths that text needs differ between
// them.
class MainWindowFontsTest : public MainWindowSession,
                            public ::testing::WithParamInterface<FontSet> {};

// Enough entries for a scroll bar beside the list, and a long name in the fitted name column.
// In either font the dates and amounts show whole, and the balance column ends inside the list
// at the opening size; at the least size the date still shows whole.
TEST_P(MainWindowFontsTest, DatesAndFiguresShowWhole) {
  // Held in a variable for the whole test and made before the window, whose columns are fitted to
  // these fonts.
  const auto fonts = UseFonts(GetParam());
  WriteFile(folder / "vlmcode.ini", Cp932(u"001,給料\r\n104,水道光熱費\r\n"));
  std::u16string ledger;
  // The 10th to the 31st make 22 entries, and starting at 10 keeps each day at two digits without
  // padding.
  for (int day = 10; day <= 31; ++day) {
    ledger += u"2002/10/" + QString::number(day).toStdU16String() + u",104,電気,9680\r\n";
  }
  WriteFile(folder / "200210.vlm", Cp932(ledger));
  Start(QString::fromStdString((folder / "200210.vlm").string()));
  ASSERT_EQ(List().model()->rowCount(), 22);
  // The scroll bar narrows the viewport, so this is the tighter case for fitting the columns;
  // without it the check on the balance column would prove less.
  ASSERT_TRUE(List().verticalScrollBar()->isVisible());
  const QModelIndex date = List().model()->index(0, 0);
  const QModelIndex amount = List().model()->index(0, 4);
  EXPECT_EQ(ShownText(List(), date), "2002/10/10");
  EXPECT_EQ(ShownText(List(), amount), "9,680");
  const QHeaderView& header = *List().horizontalHeader();
  // Column 5 is 残高. Its right edge, taken in the viewport's coordinates, must not pass the
  // viewport's own.
  EXPECT_LE(header.sectionViewportPosition(5) + header.sectionSize(5), List().viewport()->width());

  // Asks for less than the window allows, so it settles at its least size, where only the date is
  // still checked.
  window->resize(1, 1);
  QApplication::processEvents();
  EXPECT_EQ(ShownText(List(), date), "2002/10/10");
}

// The last argument ends each test's name with the name of its font set instead of a number, so a
// failure tells which fonts were in use.
INSTANTIATE_TEST_SUITE_P(Fonts, MainWindowFontsTest,
                         ::testing::Values(FontSet::Program, FontSet::Fallback),
                         [](const auto& info) { return std::string(FontSetName(info.param)); });

}  // namespace
}  // namespace velmora::testing
