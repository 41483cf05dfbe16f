/*
 * Covers the fixed monthly entries of vlmfixed.ini from both ends: adding them to the open ledger
 * from the menu, and changing them in their modal editor. The first fixture runs menu items on a
 * main window and reads the ledger's rows, undo captions and recorded messages; the second builds
 * on it and works the editor in a callback that runs while the window is shown. A line of the file
 * holds day, category code, description and amount. Answers for questions and file dialogs are
 * queued before the action that asks for them.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <functional>

#include "main_window_session.h"

namespace velmora::testing {
namespace {

const QString kAddFixed = QStringLiteral("定例項目を追加しますか？");

class FixedEntriesTest : public MainWindowSession {
 protected:
  std::filesystem::path FixedFile() const { return folder / "vlmfixed.ini"; }
  void Run(const char* item) { Get<QAction>(item).trigger(); }
  // Takes the message instead of reading the first one, because New on an unsaved ledger asks
  // about saving before this.
  void ExpectAskedToAdd(const RecordedMessage& message) {
    EXPECT_EQ(message.text, kAddFixed);
    EXPECT_EQ(message.title, QStringLiteral("確認"));
    EXPECT_EQ(message.icon, MessageIcon::Question);
    EXPECT_EQ(message.buttons, MessageButtons::YesNo);
  }
};

// Rent on the last day, salary on the 25th, a subscription on the 31st, a line that does not
// read, and a line of a category no longer in the table.
const std::string kFixedFile = Cp932(
    u"末日,102,家賃,80000\r\n25,001,給料,285000\r\n31,101,動画配信,990\r\n壊れた行\r\n"
    u"1,199,寄付,500\r\n");

// The ledger's name is not of a month: most of its entries are of February 2024.
TEST_F(FixedEntriesTest, AddsThemInTheMonthOfMostEntriesInDateOrder) {
  WriteFile(FixedFile(), kFixedFile);
  StartWithCategories();
  Add("2024/2/10", 1, "昼食", "800");
  Add("2024/2/28", 1, "夕食", "1200");
  prompts.AnswerNextFileDialog(QString::fromStdString((folder / "led.vlm").string()));
  Run("mnuSave");
  // Makes sure the ledger counts as saved here, so that the unsaved state checked below can only
  // come from adding the entries.
  ASSERT_TRUE(window->flgSaved());
  Get<QLineEdit>("txtDate").setText(QStringLiteral("2026/12/01"));  // not the ledger's month
  Run("mnuAddFixed");
  // February 2024 has 29 days, so both 末日 and 31 land on the 29th, in the order of the file. The
  // unreadable line is passed over without a message, and 199, which has no category, is still
  // added with an empty category name.
  EXPECT_EQ(Rows(), (std::vector<Row>{{"2024/02/01", "199", "", "寄付", "500"},
                                      {"2024/02/10", "101", "食費", "昼食", "800"},
                                      {"2024/02/25", "001", "給料", "給料", "285,000"},
                                      {"2024/02/28", "101", "食費", "夕食", "1,200"},
                                      {"2024/02/29", "102", "交通費", "家賃", "80,000"},
                                      {"2024/02/29", "101", "食費", "動画配信", "990"}}));
  EXPECT_FALSE(window->flgSaved());
  EXPECT_TRUE(prompts.messages.empty());
  // The file is only read.
  EXPECT_EQ(ReadFile(FixedFile()), kFixedFile);
}

TEST_F(FixedEntriesTest, TheirInsertionIsOneStepToUndo) {
  WriteFile(FixedFile(), kFixedFile);
  StartWithCategories();
  Add("2024/2/10", 1, "昼食", "800");
  Run("mnuAddFixed");
  // One entry typed in and four from the file; its unreadable line adds nothing.
  ASSERT_EQ(Rows().size(), 5u);
  EXPECT_EQ(Get<QAction>("mnuUndo").text(), QStringLiteral("元に戻す(定例項目の追加)(&U)"));
  // A single undo takes out all four, after which the caption names the step before them.
  Run("mnuUndo");
  EXPECT_EQ(Descriptions(), QStringList({"昼食"}));
  EXPECT_EQ(Get<QAction>("mnuUndo").text(), QStringLiteral("元に戻す(追加: 昼食)(&U)"));
  EXPECT_EQ(Get<QAction>("mnuRedo").text(), QStringLiteral("やり直し(定例項目の追加)(&R)"));
  Run("mnuRedo");
  EXPECT_EQ(Rows().size(), 5u);
}

// A day past the end of the month becomes its last day: 31 gives 2023/02/28 and 2026/04/30. In
// December 30 stays the 30th and comes first, although it is last in the file, because rows are
// ordered by date.
TEST_F(FixedEntriesTest, MonthEndsFollowTheCalendar) {
  WriteFile(FixedFile(), Cp932(u"31,101,a,1\r\n末日,101,b,1\r\n30,101,c,1\r\n"));
  StartWithCategories();
  const struct {
    const char* ledger;
    QStringList dates;
  } cases[] = {
      {"202302.vlm", {"2023/02/28", "2023/02/28", "2023/02/28"}},
      {"202402.vlm", {"2024/02/29", "2024/02/29", "2024/02/29"}},
      {"202604.vlm", {"2026/04/30", "2026/04/30", "2026/04/30"}},
      {"202612.vlm", {"2026/12/30", "2026/12/31", "2026/12/31"}},
  };
  for (const auto& c : cases) {
    // The ledgers are empty, so only their names can give the month.
    WriteFile(folder / c.ledger, "");
    // From the second round on, the entries added before are still unsaved, and opening another
    // ledger asks about them; No drops them.
    prompts.AnswerNextMessage(MessageAnswer::No);
    prompts.AnswerNextFileDialog(QString::fromStdString((folder / c.ledger).string()));
    Run("mnuOpen");
    Run("mnuAddFixed");
    QStringList dates;
    for (const Row& row : Rows()) dates.push_back(row[0]);
    EXPECT_EQ(dates, c.dates) << c.ledger;
  }
}

// 定例項目の追加 fills the month the ledger is kept for, whatever date the date box shows.
TEST_F(FixedEntriesTest, TheLedgersNameOrTodayGivesTheMonthNotTheDateBox) {
  WriteFile(FixedFile(), Cp932(u"25,001,給料,285000\r\n"));
  // The only entry is of January 2027, so the result in December 2026 shows that the name outranks
  // the entries too.
  WriteFile(folder / "202612.vlm", "2027/01/02,101,x,1\r\n");
  StartWithCategories();
  Get<QLineEdit>("txtDate").setText(QStringLiteral("2027/12/01"));
  Run("mnuAddFixed");
  EXPECT_EQ(Rows().back()[0], QStringLiteral("2002/10/25")) << "an empty unnamed ledger: today";
  prompts.AnswerNextMessage(MessageAnswer::No);
  prompts.AnswerNextFileDialog(QString::fromStdString((folder / "202612.vlm").string()));
  Run("mnuOpen");
  // Month 13 is no date at all; adding must neither use the box nor complain about it.
  Get<QLineEdit>("txtDate").setText(QStringLiteral("2026/13/1"));
  Run("mnuAddFixed");
  EXPECT_EQ(Rows(), (std::vector<Row>{{"2026/12/25", "001", "給料", "給料", "285,000"},
                                      {"2027/01/02", "101", "食費", "x", "1"}}));
  EXPECT_EQ(prompts.messages.size(), 1u) << "only the question of the unsaved ledger";
}

// The question comes only when the month holds every valid fixed entry; one that differs is enough
// to add them without asking.
TEST_F(FixedEntriesTest, AMonthThatHoldsThemAlreadyIsAskedAboutFirst) {
  WriteFile(FixedFile(), kFixedFile);
  WriteFile(folder / "202402.vlm", "");
  StartWithCategories();
  prompts.AnswerNextFileDialog(QString::fromStdString((folder / "202402.vlm").string()));
  Run("mnuOpen");
  Run("mnuAddFixed");
  ASSERT_EQ(Rows().size(), 4u);
  ASSERT_TRUE(prompts.messages.empty()) << "the first time asks nothing";

  prompts.AnswerNextMessage(MessageAnswer::No);
  Run("mnuAddFixed");
  ASSERT_EQ(prompts.messages.size(), 1u);
  // Refers into the recorded list, so it must not be read after another message has been recorded.
  const RecordedMessage& asked = prompts.messages[0];
  EXPECT_EQ(asked.text, QStringLiteral("この月の定例項目は追加済みです。もう一度追加しますか？"));
  EXPECT_EQ(asked.title, QStringLiteral("確認"));
  EXPECT_EQ(asked.icon, MessageIcon::Question);
  EXPECT_EQ(asked.buttons, MessageButtons::YesNo);
  // With No as the default, a stray Enter does not add the entries twice.
  EXPECT_EQ(asked.defaultButton, MessageAnswer::No);
  EXPECT_EQ(Rows().size(), 4u) << "No adds nothing";

  prompts.AnswerNextMessage(MessageAnswer::Yes);
  Run("mnuAddFixed");
  EXPECT_EQ(Rows().size(), 8u) << "Yes adds them again";

  // One of them changed in the ledger: the month no longer holds them all.
  prompts.messages.clear();
  // Takes back the second addition, leaving four rows. Row 2 is then the salary of the 25th, after
  // the donation of the 1st.
  Run("mnuUndo");
  ClickRow(2);
  Get<QLineEdit>("txtPrice").setText("290000");
  // With a row selected, cmdAdd changes that row instead of adding one, so the count stays at
  // four.
  Get<QPushButton>("cmdAdd").click();
  Run("mnuAddFixed");
  EXPECT_TRUE(prompts.messages.empty());
  // Four rows and four more: the whole set is added again, including the three entries that were
  // still unchanged.
  EXPECT_EQ(Rows().size(), 8u);
}

TEST_F(FixedEntriesTest, NewOffersToAddThem) {
  WriteFile(FixedFile(), kFixedFile);
  StartWithCategories();
  Get<QLineEdit>("txtDate").setText(QStringLiteral("2026/12/5"));
  prompts.AnswerNextMessage(MessageAnswer::Yes);
  Run("mnuNew");
  ASSERT_EQ(prompts.messages.size(), 1u);
  ExpectAskedToAdd(prompts.messages[0]);
  EXPECT_EQ(Descriptions(), QStringList({"寄付", "給料", "家賃", "動画配信"}));
  EXPECT_FALSE(window->flgSaved());

  // Unsaved: New first offers to save, then to add.
  prompts.messages.clear();
  // The answers are used in the order they are queued: the first for saving, the second for
  // adding.
  prompts.AnswerNextMessage(MessageAnswer::No);
  prompts.AnswerNextMessage(MessageAnswer::No);
  Run("mnuNew");
  ASSERT_EQ(prompts.messages.size(), 2u);
  ExpectAskedToAdd(prompts.messages[1]);
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(window->flgSaved());
}

// The first round runs without a file and the second with a file of one unreadable line; neither
// holds anything to offer.
TEST_F(FixedEntriesTest, NewAsksNothingWithoutValidEntries) {
  for (const std::string& file : {std::string(), Cp932(u"壊れた行\r\n")}) {
    if (!file.empty()) WriteFile(FixedFile(), file);
    prompts.messages.clear();
    StartWithCategories();
    Run("mnuNew");
    EXPECT_TRUE(prompts.messages.empty());
  }
}

// A user at the fixed-entry editor, opened from the menu over the main window's categories.
class FixedEntryEditorTest : public FixedEntriesTest {
 protected:
  // The callback has to be registered before the menu item is triggered, because the trigger
  // returns only when the modal window is done. Locals captured by reference therefore stay valid
  // throughout the callback.
  void Edit(const std::function<void(QDialog&)>& session) {
    prompts.HandleNextModal(session);
    Run("mnuFixedEdit");
    ASSERT_EQ(prompts.modalWindows.back(), QStringLiteral("frmFixedEdit"));
  }
  static std::vector<Row> EditorRows(QDialog& editor) {
    return ModelRows(*Control<ReportListView>(editor, "lvFixed").model());
  }
  // Takes list positions and not values: dayChoice 0 is day 1, 24 is day 25 and 31 is 末日; category
  // 0 is 給料, 1 is 食費 and 2 is 交通費.
  static void Fill(QDialog& editor, int dayChoice, int category, const QString& description,
                   const QString& amount) {
    Control<QComboBox>(editor, "cmbDay").setCurrentIndex(dayChoice);
    Control<QComboBox>(editor, "cmbCode").setCurrentIndex(category);
    Control<QLineEdit>(editor, "txtContents").setText(description);
    Control<QLineEdit>(editor, "txtPrice").setText(amount);
  }
  // click() does nothing on a disabled button, so a press at the wrong moment shows up only in the
  // checks after it.
  static void Press(QDialog& editor, const char* button) {
    Control<QPushButton>(editor, button).click();
  }
  // Counts from 1 like SelectedIndex; the shared helper counts from 0.
  static void ClickEditorRow(QDialog& editor, int index) {
    testing::ClickRow(Control<ReportListView>(editor, "lvFixed"), index - 1);
  }
};

TEST_F(FixedEntryEditorTest, LaysOutItsControlsInTwips) {
  StartWithCategories();
  Edit([](QDialog& editor) {
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("定例項目の編集"));
    // At 15 twips to the pixel, 5775 / 15 = 385 and 3015 / 15 = 201.
    EXPECT_EQ(editor.size(), QSize(385, 201));  // 5775 x 3015 twips
    ExpectLayout(editor, {{"lvFixed", 120, 120, 3615, 2775},
                          {"Frame1", 3840, 120, 1815, 1815},
                          {"cmdAdd", 3840, 2040, 855, 375},
                          {"cmdModify", 4800, 2040, 855, 375},
                          {"cmdDelete", 3840, 2520, 855, 375},
                          {"cmdClose", 4800, 2520, 855, 375}});
    ExpectLayout(Control<QWidget>(editor, "Frame1"), {{"cmbDay", 720, 270, 975, 300},
                                                      {"cmbCode", 720, 630, 975, 300},
                                                      {"txtContents", 720, 1005, 975, 270},
                                                      {"txtPrice", 720, 1365, 975, 270}});
    QComboBox& day = Control<QComboBox>(editor, "cmbDay");
    // The days 1 to 31 and, as the last choice, 末日.
    ASSERT_EQ(day.count(), 32);
    EXPECT_EQ(day.itemText(0), QStringLiteral("1"));
    EXPECT_EQ(day.itemText(30), QStringLiteral("31"));
    EXPECT_EQ(day.itemText(31), QStringLiteral("末日"));
    QComboBox& code = Control<QComboBox>(editor, "cmbCode");
    EXPECT_EQ(code.count(), 3);
    EXPECT_EQ(code.itemText(2), QStringLiteral("交通費"));
    EXPECT_FALSE(Control<QPushButton>(editor, "cmdModify").isEnabled());
    EXPECT_FALSE(Control<QPushButton>(editor, "cmdDelete").isEnabled());
  });
}

// Lines the editor cannot read are shown as 不正 with their text and go back to the file unchanged,
// in their old place. A code without a category is shown as the code itself.
TEST_F(FixedEntryEditorTest, ShowsInvalidLinesAndKeepsThemOnSaving) {
  WriteFile(FixedFile(), kFixedFile);
  StartWithCategories();
  Edit([](QDialog& editor) {
    EXPECT_EQ(EditorRows(editor), (std::vector<Row>{{"末日", "交通費", "家賃", "80,000"},
                                                    {"25", "給料", "給料", "285,000"},
                                                    {"31", "食費", "動画配信", "990"},
                                                    {"不正", "", "壊れた行", ""},
                                                    {"1", "199", "寄付", "500"}}));
    // Position 4 is day 5. The full-width amount is saved as 4,400, in half-width characters and
    // with its comma.
    Fill(editor, 4, 1, QStringLiteral("新聞"), QStringLiteral("４，４００"));
    Press(editor, "cmdAdd");
    Press(editor, "cmdClose");
  });
  EXPECT_EQ(ReadFile(FixedFile()), kFixedFile + Cp932(u"5,101,新聞,4,400\r\n"));
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(FixedEntryEditorTest, AddsModifiesAndDeletesWithTheChecksOfTheEntryFrame) {
  StartWithCategories();
  Edit([this](QDialog& editor) {
    Fill(editor, 31, 2, QStringLiteral("家賃"), QStringLiteral("80000"));
    Press(editor, "cmdAdd");
    EXPECT_EQ(Control<QLineEdit>(editor, "txtContents").text(), QString());
    // A comma separates the fields of a line, so one inside the description is refused.
    Fill(editor, 24, 0, QStringLiteral("給料,手当"), QStringLiteral("285000"));
    Press(editor, "cmdAdd");
    Fill(editor, 24, 0, QStringLiteral("給料"), QString());
    Press(editor, "cmdAdd");
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[0].text,
              QStringLiteral("入力値が不正です\r\n"
                             "内訳: 半角の「,」、改行、シフトJISにない文字は使えません。"));
    EXPECT_EQ(prompts.messages[1].text, QStringLiteral("全ての項目を記入してください"));
    Fill(editor, 24, 0, QStringLiteral("給料"), QStringLiteral("285000"));
    Press(editor, "cmdAdd");
    EXPECT_EQ(EditorRows(editor), (std::vector<Row>{{"末日", "交通費", "家賃", "80,000"},
                                                    {"25", "給料", "給料", "285,000"}}));

    // Clicking a row loads it into the fields; the amount comes back as 80000, without the comma
    // shown in the list.
    ClickEditorRow(editor, 1);
    EXPECT_EQ(Control<QComboBox>(editor, "cmbDay").currentIndex(), 31);
    EXPECT_EQ(Control<QComboBox>(editor, "cmbCode").currentIndex(), 2);
    EXPECT_EQ(Control<QLineEdit>(editor, "txtPrice").text(), QStringLiteral("80000"));
    Control<QLineEdit>(editor, "txtPrice").setText(QStringLiteral("82000"));
    Press(editor, "cmdModify");
    EXPECT_FALSE(Control<QPushButton>(editor, "cmdModify").isEnabled());

    // Modifying ended the selection, so a row has to be clicked again before it can be deleted.
    ClickEditorRow(editor, 2);
    Press(editor, "cmdDelete");
    EXPECT_EQ(EditorRows(editor), (std::vector<Row>{{"末日", "交通費", "家賃", "82,000"}}));
    EXPECT_EQ(Control<ReportListView>(editor, "lvFixed").SelectedIndex(), 0);
    EXPECT_FALSE(Control<QPushButton>(editor, "cmdDelete").isEnabled());
    Press(editor, "cmdClose");
  });
  EXPECT_EQ(ReadFile(FixedFile()), Cp932(u"末日,102,家賃,82000\r\n"));
}

// The new entry takes the place of the broken line: day 10 stays ahead of day 1, as the editor
// does not sort.
TEST_F(FixedEntryEditorTest, AnInvalidLineIsReplacedByModifyingIt) {
  WriteFile(FixedFile(), Cp932(u"壊れた行\r\n1,101,a,1\r\n"));
  StartWithCategories();
  Edit([](QDialog& editor) {
    ClickEditorRow(editor, 1);
    Fill(editor, 9, 1, QStringLiteral("直した行"), QStringLiteral("10"));
    Press(editor, "cmdModify");
    Press(editor, "cmdClose");
  });
  EXPECT_EQ(ReadFile(FixedFile()), Cp932(u"10,101,直した行,10\r\n1,101,a,1\r\n"));
}

TEST_F(FixedEntryEditorTest, TheCloseBoxAsksBeforeChangesAreDropped) {
  const struct {
    MessageAnswer answer;
    bool staysOpen;
    std::string fileAfter;
  } cases[] = {
      {MessageAnswer::Yes, false, Cp932(u"1,101,a,1\r\n2,101,b,2\r\n")},
      {MessageAnswer::No, false, Cp932(u"1,101,a,1\r\n")},
      {MessageAnswer::Cancel, true, Cp932(u"1,101,a,1\r\n")},
  };
  StartWithCategories();
  for (const auto& c : cases) {
    // Written anew for each answer, because Yes has added a line to it and the editor reads it on
    // opening.
    WriteFile(FixedFile(), Cp932(u"1,101,a,1\r\n"));
    prompts.messages.clear();
    bool open = false;
    Edit([&](QDialog& editor) {
      Fill(editor, 1, 1, QStringLiteral("b"), QStringLiteral("2"));
      Press(editor, "cmdAdd");
      prompts.AnswerNextMessage(c.answer);
      editor.close();
      // Read inside the callback, while the editor is certain to exist.
      open = editor.isVisible();
      // Leaves the editor for the session's end without a second question.
      if (open) {
        prompts.AnswerNextMessage(MessageAnswer::No);
      }
    });
    // Not exactly one, because the Cancel case queues a further answer for leaving the editor;
    // only the first question is examined.
    ASSERT_GE(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, QStringLiteral("定例項目を保存しますか？"));
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(open, c.staysOpen);
    EXPECT_EQ(ReadFile(FixedFile()), c.fileAfter);
  }
}

}  // namespace
}  // namespace velmora::testing
