/*
 * Drives the editor of the import rules through the main window's menu item and checks both what
 * its controls show and the exact bytes left in vlmrules.ini. Each test queues a handler with
 * prompts.HandleNextModal and then triggers mnuRulesEdit; the handler works the dialog while it is
 * modal, so the file and the recorded messages are examined after trigger() returns. The dialog
 * reads the file when it opens, which lets a test replace the file after SetUp has started the
 * program.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "main_window_session.h"
#include "support/model_rows.h"
#include "ui/dialogs/frm_rules_edit.h"

namespace velmora::testing {
namespace {

class RulesEditTest : public MainWindowSession {
 protected:
  void SetUp() override {
    WriteFile(folder / "vlmcode.ini", kCategoryFile);
    // A rule is one CRLF line of pattern, category and an optional description; the category is a
    // code such as 101 or the word 除外.
    WriteFile(folder / "vlmrules.ini", Cp932(u"ﾏﾙｴﾂ,101\r\nカード,除外,月の支払\r\n"));
    Start();
  }

  // Only fills the fields; the caller still has to click cmdAdd or cmdModify. findText gives -1
  // for an unknown category, which leaves the combo box without a selection.
  static void Fill(QDialog& window, const QString& pattern, const QString& category,
                   const QString& description) {
    Control<QLineEdit>(window, "txtPattern").setText(pattern);
    auto& code = Control<QComboBox>(window, "cmbCode");
    code.setCurrentIndex(code.findText(category));
    Control<QLineEdit>(window, "txtContents").setText(description);
  }

  static std::vector<Row> Rules(QDialog& window) {
    return ModelRows(*Control<ReportListView>(window, "lvRules").model());
  }
};

TEST_F(RulesEditTest, TheItemFollowsTheBudgetEditorAndClosingWritesTheRules) {
  prompts.HandleNextModal([&](QDialog& window) {
    EXPECT_EQ(window.windowTitle(), "取り込み規則の編集");
    EXPECT_EQ(Rules(window),
              (std::vector<Row>{{"ﾏﾙｴﾂ", "食費", ""}, {"カード", "除外", "月の支払"}}));
    // The new rule lands in row 2, behind the two from SetUp, so the clicks below on rows 0 and 1
    // still hit ﾏﾙｴﾂ and カード.
    Fill(window, "ＪＲ", "交通費", "");
    Control<QPushButton>(window, "cmdAdd").click();
    testing::ClickRow(Control<ReportListView>(window, "lvRules"), 0);
    Fill(window, "ﾏﾙｴﾂ", "食費", "スーパー");
    Control<QPushButton>(window, "cmdModify").click();
    testing::ClickRow(Control<ReportListView>(window, "lvRules"), 1);
    Control<QPushButton>(window, "cmdDelete").click();
    Control<QPushButton>(window, "cmdClose").click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
  });
  Get<QAction>("mnuRulesEdit").trigger();
  // An empty description is written without its comma, as in ＪＲ,102.
  EXPECT_EQ(ReadFile(folder / "vlmrules.ini"), Cp932(u"ﾏﾙｴﾂ,101,スーパー\r\nＪＲ,102\r\n"));
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(RulesEditTest, LinesThatAreNoRuleAreNamedAndKeptWhereTheyStood) {
  // Notes, a line without a code, a byte that is no CP932 character, and a rule whose "∵" is
  // the NEC form that an encoder would write in the other one.
  WriteFile(folder / "vlmrules.ini",
            ReadFile(std::filesystem::path(VELMORA_FIXTURES_DIR) / "rules" / "with_notes.ini"));
  prompts.HandleNextModal([&](QDialog& window) {
    auto& problems = Control<QLabel>(window, "lblProblems");
    EXPECT_TRUE(problems.isVisibleTo(&window));
    EXPECT_EQ(problems.text(),
              "取り込み規則ファイル vlmrules.ini の 1, 5, 6, 7 行目を読めないため無視しました。");
    EXPECT_EQ(Rules(window).size(), 4u);
    testing::ClickRow(Control<ReportListView>(window, "lvRules"), 1);
    Fill(window, "ｽｲﾄﾞｳ", "交通費", "水道料金");
    Control<QPushButton>(window, "cmdModify").click();
    testing::ClickRow(Control<ReportListView>(window, "lvRules"), 3);
    Control<QPushButton>(window, "cmdDelete").click();
    Fill(window, "ﾃﾞﾝｷ", "食費", "");
    Control<QPushButton>(window, "cmdAdd").click();
    Control<QPushButton>(window, "cmdClose").click();
  });
  Get<QAction>("mnuRulesEdit").trigger();
  // The modified rule keeps its line, the added one goes to the end, and the untouched lines come
  // back byte for byte, with the raw bytes spliced in outside Cp932().
  EXPECT_EQ(ReadFile(folder / "vlmrules.ini"),
            Cp932(u"; カード会社の明細から\r\nﾏﾙｴﾂ,101,スーパー\r\nｽｲﾄﾞｳ,102,水道料金\r\n\r\n"
                  u"# 電気代はあとで決める\r\n,102\r\nでんき") +
                "\xA0\r\n" + Cp932(u"ＪＲ,102,電車") + "\x87\x9A\r\n" + Cp932(u"ﾃﾞﾝｷ,101\r\n"));
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(RulesEditTest, AFileThatCannotBeReadIsShownAndNeverWrittenOver) {
  // A directory under the file's name makes reading fail, and closing with Accepted must still
  // leave it in place.
  std::filesystem::remove(folder / "vlmrules.ini");
  std::filesystem::create_directory(folder / "vlmrules.ini");
  prompts.HandleNextModal([&](QDialog& window) {
    EXPECT_EQ(Control<QLabel>(window, "lblProblems").text(),
              "取り込み規則ファイル vlmrules.ini を読めませんでした。");
    EXPECT_FALSE(Control<QPushButton>(window, "cmdAdd").isEnabled());
    Control<QPushButton>(window, "cmdClose").click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
  });
  Get<QAction>("mnuRulesEdit").trigger();
  EXPECT_TRUE(std::filesystem::is_directory(folder / "vlmrules.ini"));
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(RulesEditTest, ARuleWithoutWordsOrWithACommaIsRefused) {
  prompts.HandleNextModal([&](QDialog& window) {
    Fill(window, "", "食費", "");
    Control<QPushButton>(window, "cmdAdd").click();
    // The comma separates the fields of a rule line, so a,b would read back as pattern a with
    // category b.
    Fill(window, "a,b", "食費", "");
    Control<QPushButton>(window, "cmdAdd").click();
    EXPECT_EQ(Rules(window).size(), 2u);
    // Both additions were refused, so nothing has changed and reject() brings up no third message.
    window.reject();
  });
  Get<QAction>("mnuRulesEdit").trigger();
  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(prompts.messages[0].title, "入力不足");
  EXPECT_EQ(prompts.messages[1].title, "入力エラー");
}

TEST_F(RulesEditTest, TheCloseBoxAsksBeforeChangesAreDropped) {
  const std::string before = ReadFile(folder / "vlmrules.ini");
  // Answers are used in order: Cancel keeps the dialog open at the first close(), No lets the
  // second one close it without saving.
  prompts.AnswerNextMessage(MessageAnswer::Cancel);
  prompts.AnswerNextMessage(MessageAnswer::No);
  prompts.HandleNextModal([&](QDialog& window) {
    Fill(window, "ＪＲ", "交通費", "");
    Control<QPushButton>(window, "cmdAdd").click();
    window.close();
    EXPECT_TRUE(window.isVisible());
    window.close();
    EXPECT_FALSE(window.isVisible());
  });
  Get<QAction>("mnuRulesEdit").trigger();
  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(prompts.messages[0].text, "取り込み規則を保存しますか？");
  EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::YesNoCancel);
  EXPECT_EQ(ReadFile(folder / "vlmrules.ini"), before);
}

}  // namespace
}  // namespace velmora::testing
