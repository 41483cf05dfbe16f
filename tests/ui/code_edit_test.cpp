/*
 * Works the category editor through its real controls over a vlmcode.ini in the test's folder,
 * then checks the rows shown, the bytes left in the file, the messages recorded and the calls of
 * the reload callback. A test with existing categories writes the file first and then calls Open,
 * because the editor takes its rows from the file as it opens. Edits reach the file only on
 * closing: the close button writes them and calls back, while the close box asks first when
 * something has changed. Answers to questions are queued in prompts before the action that asks.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialog_test_actions.h"
#include "support/cp932_text.h"
#include "support/file_bytes.h"
#include "support/fixed_process_facts.h"
#include "support/program_fonts.h"
#include "support/row_click.h"
#include "support/scripted_prompts.h"
#include "support/shown_text.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"
#include "support/window_test_context.h"
#include "ui/codes/frm_code_edit.h"
#include "ui/toolkit/app_context.h"
#include "ui/toolkit/report_list_view.h"

namespace velmora::testing {
namespace {

enum class Kind { Income, Expenditure };

// The defaulted comparison lets a test check a whole list of rows, order included, with one
// EXPECT_EQ.
struct Row {
  QString code;
  QString name;
  bool operator==(const Row&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Row;
// it makes a failed comparison print readable text.
void PrintTo(const Row& row, std::ostream* out) {
  *out << '(' << row.code.toStdString() << ", " << row.name.toStdString() << ')';
}

// A user at the category editor: the window opened over the test's program folder, and the
// calls of the main window's LoadCode counted.
class CodeEditTest : public ::testing::Test, protected WindowTestContext {
 protected:
  CodeEditTest() : WindowTestContext(QDateTime(QDate(2002, 10, 20), QTime(9, 0))) {}

  std::filesystem::path CodeFile() const { return folder / "vlmcode.ini"; }

  // Takes raw bytes, so Japanese text has to go through Cp932 first, and a test can also write
  // bytes that are no valid text.
  void WriteCodeFile(const std::string& bytes) { WriteBytes(CodeFile(), bytes); }

  std::string ReadCodeFile() const { return ReadBytes(CodeFile()); }

  // Uses show rather than a modal call, so control comes back to the test with the window open. A
  // second Open destroys the window before it, and references to the old controls dangle.
  frmCodeEdit& Open() {
    // The counter is not reset here: a test that opens several editors either expects the sum or
    // sets it back itself.
    editor = std::make_unique<frmCodeEdit>(context, [this] { ++loadCodeCalls; });
    editor->show();
    return *editor;
  }

  QLineEdit& txtCode() { return Control<QLineEdit>(*editor, "txtCode"); }
  QLineEdit& txtContents() { return Control<QLineEdit>(*editor, "txtContents"); }
  QPushButton& Button(const char* name) { return Control<QPushButton>(*editor, name); }
  ReportListView& lvCode() { return Control<ReportListView>(*editor, "lvCode"); }

  // Only fills in the fields. setText cuts at the box's maximum length of 2, so a longer number
  // would not arrive whole.
  void Type(Kind kind, const QString& number, const QString& name) {
    Control<QRadioButton>(*editor, kind == Kind::Income ? "optIncome" : "optExpenditure")
        .setChecked(true);
    txtCode().setText(number);
    txtContents().setText(name);
  }

  void Add(Kind kind, const QString& number, const QString& name) {
    Type(kind, number, name);
    Button("cmdAdd").click();
  }

  // Returns copies of the displayed texts, so a list taken before a step can be compared with the
  // one after it.
  std::vector<Row> Rows() {
    const QAbstractItemModel& model = *lvCode().model();
    std::vector<Row> rows;
    for (int r = 0; r < model.rowCount(); ++r) {
      rows.push_back({model.index(r, 0).data().toString(), model.index(r, 1).data().toString()});
    }
    return rows;
  }

  // Counts rows from 1, as SelectedIndex does, while the shared helper counts from 0: ClickRow(1)
  // clicks model row 0. The qualifier is needed because this member hides the helper's name.
  void ClickRow(int index) { testing::ClickRow(lvCode(), index - 1); }

  // The one message shown since the last call, as "title: text".
  QString TakeWarning() {
    // Any count other than one fails the test. The list is emptied even then, so that a surplus
    // message does not fail the steps that follow.
    if (prompts.messages.size() != 1) {
      ADD_FAILURE() << prompts.messages.size() << " messages shown";
      prompts.messages.clear();
      return {};
    }
    // A copy, because the clear on the next line would leave a reference dangling.
    const RecordedMessage message = prompts.messages.front();
    prompts.messages.clear();
    EXPECT_EQ(message.icon, MessageIcon::Warning);
    EXPECT_EQ(message.buttons, MessageButtons::Ok);
    return message.title + ": " + message.text;
  }

  // Still owned after the window closes, so that its visibility, result and rows can be read then.
  std::unique_ptr<frmCodeEdit> editor;
  int loadCodeCalls = 0;
};

TEST_F(CodeEditTest, WindowLaysOutItsControlsInTwips) {
  frmCodeEdit& window = Open();
  EXPECT_EQ(window.objectName(), "frmCodeEdit");
  EXPECT_EQ(window.windowTitle(), "区分編集");
  EXPECT_FALSE(window.windowIcon().isNull());
  // A pixel is 15 twips here: 4125 / 15 = 275 and 2775 / 15 = 185.
  EXPECT_EQ(window.size(), QSize(275, 185));  // 4125 x 2775 twips
  // Equal limits are what keep the user from resizing the window.
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_EQ(window.geometry().topLeft(), QPoint(315, 240));  // 4725, 3600 twips
  EXPECT_FALSE(window.windowFlags() &
               (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
  // Places count from a control's own parent, which is why txtContents at 120, 840 does not
  // collide with the list at 120, 120. txtCode is left out because its width is not fixed.
  ExpectLayout(window, {{"lvCode", 120, 120, 1935, 2535},
                        {"Frame1", 2160, 120, 1815, 1575},
                        {"Label1", 120, 240, 495, 255},
                        {"Label2", 120, 600, 615, 255},
                        {"txtContents", 120, 840, 1575, 270},
                        {"optIncome", 120, 1200, 735, 255},
                        {"optExpenditure", 840, 1200, 735, 255},
                        {"cmdAdd", 2160, 1800, 855, 375},
                        {"cmdDelete", 3120, 1800, 855, 375},
                        {"cmdClose", 2160, 2280, 1815, 375}});
  // The code box starts where its twips put it and is as wide as its example needs.
  EXPECT_EQ(txtCode().geometry().topLeft(), PixelsOfTwips(960, 240, 615, 270).topLeft());
  EXPECT_EQ(txtCode().height(), PixelsOfTwips(960, 240, 615, 270).height());
  EXPECT_GE(txtCode().width(), PixelsOfTwips(960, 240, 615, 270).width());
  EXPECT_EQ(txtCode().parentWidget()->objectName(), "Frame1");
  EXPECT_EQ(txtCode().maxLength(), 2);
  EXPECT_EQ(txtCode().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_FALSE(txtCode().testAttribute(Qt::WA_InputMethodEnabled));
  EXPECT_TRUE(txtContents().testAttribute(Qt::WA_InputMethodEnabled));

  std::vector<QString> tabOrder;
  QWidget* widget = &txtCode();
  // The focus chain is a ring, so the walk ends on coming back to txtCode; the limit of 20 ends it
  // if that never happens.
  do {
    tabOrder.push_back(widget->objectName());
    widget = widget->nextInFocusChain();
  } while (widget != &txtCode() && tabOrder.size() < 20);
  // The chain also holds widgets outside the user's tab order, such as frames and labels. Dropping
  // the names not listed leaves the order of the others unchanged.
  std::erase_if(tabOrder, [](const QString& name) {
    return !QStringList{"txtCode", "txtContents", "optIncome", "optExpenditure",
                        "cmdAdd",  "cmdDelete",   "lvCode",    "cmdClose"}
                .contains(name);
  });
  EXPECT_EQ(tabOrder, (std::vector<QString>{"txtCode", "txtContents", "optIncome", "optExpenditure",
                                            "cmdAdd", "cmdDelete", "lvCode", "cmdClose"}));
}

// A missing file counts as an empty table and not as an error. The close button writes even
// without a change, so the file exists afterwards with zero bytes.
TEST_F(CodeEditTest, NoFileGivesAnEmptyListAndClosingWritesAnEmptyFile) {
  Open();
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(Control<QRadioButton>(*editor, "optIncome").isChecked());
  EXPECT_FALSE(Button("cmdDelete").isEnabled());
  EXPECT_EQ(editor->focusWidget(), &txtCode());

  Button("cmdClose").click();
  EXPECT_TRUE(std::filesystem::exists(CodeFile()));
  EXPECT_EQ(ReadCodeFile(), "");
  EXPECT_EQ(loadCodeCalls, 1);
  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(editor->result(), QDialog::Accepted);
  EXPECT_TRUE(prompts.messages.empty());
}

// Guards lines the editor did not touch: its reading and writing must cancel out. Only the first
// comma separates code and name, so 101,雑費,その他 has the name 雑費,その他. Two cases do change: a missing
// final CR LF is added, and a line without a comma gets one in front.
TEST_F(CodeEditTest, OpeningAndClosingRewritesTheSameBytes) {
  // Thirty lines, from 110,x0 to 139,x29.
  std::string many;
  for (int n = 0; n < 30; ++n)
    many += "1" + std::to_string(10 + n) + ",x" + std::to_string(n) + "\r\n";
  const struct {
    const char* what;
    std::string before;
    std::string after;
  } cases[] = {
      {"names with commas, blanks and nothing",
       Cp932(u"001,給与\r\n101,雑費,その他\r\n102,\r\n103,  \r\n10-5,返金\r\n"),
       Cp932(u"001,給与\r\n101,雑費,その他\r\n102,\r\n103,  \r\n10-5,返金\r\n")},
      {"a last line without CR LF gets one", Cp932(u"001,給与\r\n101,食費"),
       Cp932(u"001,給与\r\n101,食費\r\n")},
      {"bytes that are no CP932 come back unchanged", "001,\xff\xfd\x80\r\n",
       "001,\xff\xfd\x80\r\n"},
      {"more than 21 categories", many, many},
      {"a line without a comma keeps its text", Cp932(u"メモ\r\n001,給与\r\n"),
       Cp932(u",メモ\r\n001,給与\r\n")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteCodeFile(c.before);
    Open();
    Button("cmdClose").click();
    EXPECT_EQ(ReadCodeFile(), c.after);
  }
  // The counter runs on through the loop, so one call per closed editor adds up to the number of
  // cases.
  EXPECT_EQ(loadCodeCalls, static_cast<int>(std::size(cases)));
}

// The empty code explains the comma that saving puts before such a line: the whole text is taken
// as the name.
TEST_F(CodeEditTest, LineWithoutCommaIsARowWithAnEmptyCode) {
  WriteCodeFile(Cp932(u"メモ\r\n001,給与\r\n"));
  Open();
  EXPECT_EQ(Rows(), (std::vector<Row>{{"", "メモ"}, {"001", "給与"}}));
}

// The code is 0 for income or 1 for expenditure, followed by the number brought to two places: 5
// becomes 005 or 105. Odd numbers that are accepted keep their results too: .5 gives 000, 9. gives
// 109 and -5 gives 00-5.
TEST_F(CodeEditTest, AddingFormsTheCodeFromKindAndNumber) {
  WriteCodeFile(Cp932(u"101,食費\r\n"));
  Open();
  // The steps share one window, so their order matters: income 05 is a duplicate only because the
  // first step added 005, and expenditure 1 clashes with 101 from the file. A name of two blanks
  // counts as filled in.
  const struct {
    Kind kind;
    QString number;
    QString name;
    QString refusal;  // "title: text" of the warning, empty when the row is added
  } steps[] = {
      {Kind::Income, "5", "給与", ""},
      {Kind::Expenditure, "5", "雑費,その他", ""},
      {Kind::Income, "05", "賞与", "重複エラー: コードが重複しています"},
      {Kind::Expenditure, "1", "交通費", "重複エラー: コードが重複しています"},
      {Kind::Income, "12", "利息", ""},
      {Kind::Income, ".5", "臨時", ""},
      {Kind::Expenditure, "9.", "  ", ""},
      {Kind::Income, "-5", "返金", ""},
      {Kind::Income, "", "年金", "入力不足: 全ての項目を記入してください"},
      {Kind::Income, "7", "", "入力不足: 全ての項目を記入してください"},
      {Kind::Income, "ab", "年金",
       "入力エラー: 入力値が不正です\r\nコード: 数字 2 けたで入力してください（例: 01）。"},
      {Kind::Income, "-", "年金",
       "入力エラー: 入力値が不正です\r\nコード: 数字 2 けたで入力してください（例: 01）。"},
      {Kind::Income, ".", "年金",
       "入力エラー: 入力値が不正です\r\nコード: 数字 2 けたで入力してください（例: 01）。"},
      {Kind::Income, "7", QString::fromUtf16(u"年金\U0001F600"),
       "入力エラー: 入力値が不正です\r\n項目名: シフトJISにない文字は使えません。"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE((step.number + " " + step.name).toStdString());
    const std::vector<Row> before = Rows();
    Add(step.kind, step.number, step.name);
    if (step.refusal.isEmpty()) {
      EXPECT_TRUE(prompts.messages.empty());
      EXPECT_EQ(Rows().size(), before.size() + 1);
      EXPECT_EQ(Rows().back().name, step.name);
      // Cleared fields and the focus on the code box let the user type the next category straight
      // away.
      EXPECT_EQ(txtCode().text(), "");
      EXPECT_EQ(txtContents().text(), "");
      EXPECT_EQ(editor->focusWidget(), &txtCode());
    } else {
      // TakeWarning also empties the message list, which the check for no messages in a later step
      // relies on.
      EXPECT_EQ(TakeWarning(), step.refusal);
      EXPECT_EQ(Rows(), before);
      // After a refusal the input stays, so the user can correct it instead of typing it again.
      EXPECT_EQ(txtCode().text(), step.number);
      EXPECT_EQ(txtContents().text(), step.name);
    }
    EXPECT_EQ(Control<QRadioButton>(*editor, "optIncome").isChecked(), step.kind == Kind::Income);
  }
  EXPECT_FALSE(Button("cmdDelete").isEnabled());
  // Rows keep the order in which they were added and are not sorted by code: 012 stands before
  // 000.
  EXPECT_EQ(Rows(), (std::vector<Row>{{"101", "食費"},
                                      {"005", "給与"},
                                      {"105", "雑費,その他"},
                                      {"012", "利息"},
                                      {"000", "臨時"},
                                      {"109", "  "},
                                      {"00-5", "返金"}}));

  Button("cmdClose").click();
  EXPECT_EQ(ReadCodeFile(), Cp932(u"101,食費\r\n005,給与\r\n105,雑費,その他\r\n012,利息\r\n"
                                  u"000,臨時\r\n109,  \r\n00-5,返金\r\n"));
  EXPECT_EQ(loadCodeCalls, 1);
}

// Deleting 005 frees its code at once, before anything is saved, so income 5 can be added again.
TEST_F(CodeEditTest, DeletedRowTakesNoPartInTheDuplicateTest) {
  WriteCodeFile(Cp932(u"005,給与\r\n105,食費\r\n"));
  Open();
  EXPECT_FALSE(Button("cmdDelete").isEnabled());
  ClickRow(1);
  EXPECT_EQ(lvCode().SelectedIndex(), 1);
  EXPECT_TRUE(Button("cmdDelete").isEnabled());
  // Adding a row leaves the selection alone, so the delete below still removes 005, the row
  // clicked before.
  Add(Kind::Income, "9", "雑収入");
  EXPECT_TRUE(Button("cmdDelete").isEnabled());

  Button("cmdDelete").click();
  EXPECT_FALSE(Button("cmdDelete").isEnabled());
  EXPECT_EQ(Rows(), (std::vector<Row>{{"105", "食費"}, {"009", "雑収入"}}));

  Add(Kind::Income, "5", "賞与");
  EXPECT_TRUE(prompts.messages.empty());
  Button("cmdClose").click();
  EXPECT_EQ(ReadCodeFile(), Cp932(u"105,食費\r\n009,雑収入\r\n005,賞与\r\n"));
}

TEST_F(CodeEditTest, TheCloseBoxAsksBeforeChangedRowsAreDropped) {
  const std::string file = Cp932(u"001,給与\r\n");
  const struct {
    const char* what;
    MessageAnswer answer;
    bool staysOpen;
    std::string fileAfter;
    int loadCodeCalls;
  } cases[] = {
      {"Yes writes as the close button does", MessageAnswer::Yes, false,
       Cp932(u"001,給与\r\n103,光熱費\r\n"), 1},
      {"No drops the changes", MessageAnswer::No, false, file, 0},
      {"Cancel keeps the editor open", MessageAnswer::Cancel, true, file, 0},
  };
  // File, counter and messages are put back for each answer, because the Yes case changes them
  // all.
  for (const auto& c : cases) {
    WriteCodeFile(file);
    loadCodeCalls = 0;
    prompts.messages.clear();
    Open();
    Add(Kind::Expenditure, "3", "光熱費");
    // Queued first, because the question is asked and answered inside close().
    prompts.AnswerNextMessage(c.answer);
    editor->close();
    ASSERT_EQ(prompts.messages.size(), 1u) << c.what;
    EXPECT_EQ(prompts.messages[0].text, QStringLiteral("区分コードを保存しますか？"));
    EXPECT_EQ(prompts.messages[0].title, QStringLiteral("確認"));
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(editor->isVisible(), c.staysOpen) << c.what;
    EXPECT_EQ(ReadCodeFile(), c.fileAfter) << c.what;
    EXPECT_EQ(loadCodeCalls, c.loadCodeCalls) << c.what;
  }
  // Cancel is the last case, so this reads the window it left open, with the unsaved row still in
  // the list.
  EXPECT_EQ(Rows(), (std::vector<Row>{{"001", "給与"}, {"103", "光熱費"}}));
}

// Without changes the close box neither asks, writes nor calls back, unlike cmdClose, which
// rewrites the file in any case.
TEST_F(CodeEditTest, TheCloseBoxAsksAfterADeleteAndNothingWithoutChanges) {
  const std::string file = Cp932(u"001,給与\r\n");
  WriteCodeFile(file);
  Open();
  editor->close();
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_FALSE(editor->isVisible());

  Open();
  ClickRow(1);
  Button("cmdDelete").click();
  prompts.AnswerNextMessage(MessageAnswer::No);
  editor->close();
  EXPECT_EQ(prompts.messages.size(), 1u);
  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(ReadCodeFile(), file);
  EXPECT_EQ(loadCodeCalls, 0);
}

// The middle row is deleted so that another one, 106, moves up into its place; it must not inherit
// the selection. A SelectedIndex of 0 means no row.
TEST_F(CodeEditTest, AfterADeleteNoRowLooksSelected) {
  WriteCodeFile(Cp932(u"005,給与\r\n105,食費\r\n106,雑費\r\n"));
  Open();
  ClickRow(2);
  Button("cmdDelete").click();
  EXPECT_EQ(Rows(), (std::vector<Row>{{"005", "給与"}, {"106", "雑費"}}));
  EXPECT_EQ(lvCode().SelectedIndex(), 0);
  // Checked apart from SelectedIndex, since the highlight the user sees comes from the selection
  // model.
  EXPECT_TRUE(lvCode().selectionModel()->selectedIndexes().isEmpty());
  EXPECT_FALSE(Button("cmdDelete").isEnabled());
}

// Key_Return is the main key and Key_Enter the one on the keypad; both must add. A plain QDialog
// closes on Escape, so the window staying visible shows that this one handles the key differently.
TEST_F(CodeEditTest, EnterInTheFieldsAddsTheRowAndEscapePressesNothing) {
  Open();
  EXPECT_EQ(txtCode().placeholderText(), QStringLiteral("例: 01"));
  Type(Kind::Income, "4", "給与");
  PressKey(txtContents(), Qt::Key_Return);
  EXPECT_EQ(Rows(), (std::vector<Row>{{"004", "給与"}}));
  Type(Kind::Expenditure, "1", "食費");
  PressKey(txtCode(), Qt::Key_Enter);
  PressKey(txtCode(), Qt::Key_Escape);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(Rows(), (std::vector<Row>{{"004", "給与"}, {"101", "食費"}}));
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(CodeEditTest, BothColumnsShowWholeWithoutAHorizontalScrollBar) {
  WriteCodeFile(Cp932(u"001,給料\r\n104,水道光熱費\r\n"));
  Open();
  QHeaderView& header = *lvCode().horizontalHeader();
  const int captionWidth = header.fontMetrics().horizontalAdvance(QStringLiteral("コード"));
  EXPECT_GE(header.sectionSize(0), captionWidth + 6);
  EXPECT_EQ(lvCode().horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  // With the scroll bar always off, anything wider than the viewport could not be reached, so both
  // columns together have to fit.
  EXPECT_LE(header.sectionSize(0) + header.sectionSize(1), lvCode().viewport()->width());
  const int nameWidth = lvCode().fontMetrics().horizontalAdvance(QStringLiteral("水道光熱費"));
  EXPECT_GE(header.sectionSize(1), nameWidth);
}

TEST_F(CodeEditTest, UnwritableFileKeepsTheEditorOpenWithItsRows) {
  WriteCodeFile(Cp932(u"001,給与\r\n"));
  Open();
  Add(Kind::Expenditure, "3", "光熱費");
  // Permission bits do not stop root, so the path itself is made unusable.
  std::filesystem::remove(CodeFile());
  // The folder comes after Open, so reading succeeded and only saving meets it.
  std::filesystem::create_directory(CodeFile());

  Button("cmdClose").click();
  EXPECT_EQ(TakeWarning(), "保存エラー: 区分コードを保存できませんでした。");
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(loadCodeCalls, 0);
  EXPECT_EQ(Rows(), (std::vector<Row>{{"001", "給与"}, {"103", "光熱費"}}));

  // With the folder gone, the same click succeeds: the failed save lost no rows and left the
  // editor usable.
  std::filesystem::remove(CodeFile());
  Button("cmdClose").click();
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(ReadCodeFile(), Cp932(u"001,給与\r\n103,光熱費\r\n"));
  EXPECT_EQ(loadCodeCalls, 1);
  EXPECT_FALSE(editor->isVisible());
}

// A code file that is there but cannot be read is never replaced by the editor's empty list.
TEST_F(CodeEditTest, UnreadableFileIsReportedAndTheEditorClosesWithoutWriting) {
  // The three kinds fail in different ways. Opening a FIFO for reading normally blocks until a
  // writer comes, so an editor that simply opened the path would hang the test.
  const struct {
    const char* kind;
    // A plain function pointer, so the lambdas cannot capture anything. A failed ASSERT_EQ inside
    // one leaves only that lambda.
    void (*make)(const std::filesystem::path&);
    const char* warning;
  } cases[] = {
      {"folder", [](const std::filesystem::path& file) { std::filesystem::create_directory(file); },
       "読み込みエラー: 区分コードを読み込めませんでした。"},
      {"fifo",
       [](const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); },
       "読み込みエラー: 区分コードを読み込めませんでした。"},
      {"over 1 MB",
       [](const std::filesystem::path& file) {
         WriteBytes(file, "001,給料\r\n");
         // One byte over the limit, 1,048,577 in all; the added part is zero bytes.
         std::filesystem::resize_file(file, 1024 * 1024 + 1);
       },
       "読み込みエラー: vlmcode.ini は 1 MB を超えているため読み込みません。"
       "ファイルはそのまま残します。"},
  };
  for (const auto& unreadable : cases) {
    SCOPED_TRACE(unreadable.kind);
    // Clears what the previous case left, since neither a folder nor a FIFO can be created on a
    // path that is taken.
    std::filesystem::remove_all(CodeFile());
    unreadable.make(CodeFile());
    const auto before = std::filesystem::symlink_status(CodeFile()).type();
    Open();
    EXPECT_EQ(TakeWarning(), unreadable.warning);
    // The window may close only after Open has returned, so the test waits for it.
    EXPECT_TRUE(WaitUntil([&] { return !editor->isVisible(); }));
    EXPECT_EQ(editor->result(), QDialog::Rejected);
    EXPECT_EQ(std::filesystem::symlink_status(CodeFile()).type(), before);
    EXPECT_EQ(loadCodeCalls, 0);
  }
}

class CodeEditFontsTest : public CodeEditTest, public ::testing::WithParamInterface<FontSet> {};

// The example of an empty code box shows whole, and the box ends within the frame's fields.
TEST_P(CodeEditFontsTest, TheCodeBoxShowsItsExampleWhole) {
  // Set before the window is built, because the width of the code box follows from the font of its
  // example.
  const auto fonts = UseFonts(GetParam());
  Open();
  EXPECT_EQ(ShownPlaceholder(txtCode()), "例: 01");
  EXPECT_LE(txtCode().geometry().right(), txtContents().geometry().right());
}

// The last argument names each test after its font set, so a failure tells which fonts it happened
// with.
INSTANTIATE_TEST_SUITE_P(Fonts, CodeEditFontsTest,
                         ::testing::Values(FontSet::Program, FontSet::Fallback),
                         [](const auto& info) { return std::string(FontSetName(info.param)); });

}  // namespace
}  // namespace velmora::testing
