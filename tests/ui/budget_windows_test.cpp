/*
 * Checks the window that edits budgets and the one that sets them against a ledger, both working
 * on the same vlmbudget.ini. SetUp writes the codes and October's ledger, and a test that needs
 * budgets writes them before it builds a window. The editor's tests type into the grid, press OK
 * and compare the file's bytes. The report's tests read its cells, bars and problem line, and
 * change files between choices of a ledger to see what is read again.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <string>
#include <vector>

#include "dialog_test_actions.h"
#include "report_test_files.h"
#include "support/access_keys.h"
#include "support/file_bytes.h"
#include "ui/dialogs/frm_budget_edit.h"
#include "ui/reports/frm_budget_report.h"

namespace velmora::testing {
namespace {

class BudgetWindowsTest : public ReportWindowTest {
 protected:
  void SetUp() override {
    // Code 101 comes twice; the tests expect one row for it, under the first name.
    WriteCodeFile({u"001,給料", u"101,食費", u"102,光熱費", u"103,娯楽", u"101,食費(重複)"});
    october = WriteLedger("200210.vlm", {u"2002/10/25,001,給料,250000", u"2002/10/03,101,米,31000",
                                         u"2002/10/10,102,電気,4000", u"2002/10/11,103,映画,1800"});
  }

  std::filesystem::path BudgetFile() const { return folder / "vlmbudget.ini"; }

  // Needs an item in every cell of the column, as item() gives null where none was set. The
  // report's column 4 holds progress bars and is read through cellWidget() instead.
  static std::vector<std::string> Cells(QTableWidget& grid, int column) {
    std::vector<std::string> cells;
    for (int r = 0; r < grid.rowCount(); ++r)
      cells.push_back(grid.item(r, column)->text().toStdString());
    return cells;
  }

  // Gives an empty string for a hidden label, whatever text it holds. isVisibleTo() also answers
  // for a window that was never shown.
  static std::string Problems(QWidget& window) {
    auto& label = Control<QLabel>(window, "lblProblems");
    return label.isVisibleTo(&window) ? label.text().toStdString() : "";
  }

  QString october;
};

TEST_F(BudgetWindowsTest, BothWindowsHaveOnlyTheCloseBox) {
  frmBudgetEdit editor(context, BudgetFile(), Preferences());
  frmBudgetReport report(context, october, BudgetFile());
  for (QDialog* window : std::vector<QDialog*>{&editor, &report}) {
    EXPECT_FALSE(window->windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint))
        << window->objectName().toStdString();
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint)
        << window->objectName().toStdString();
  }
}

TEST_F(BudgetWindowsTest, TheEditorListsExpenditureCategoriesWithTheirBudgets) {
  WriteBytes(BudgetFile(), "102,8000\r\nmemo\r\n999,5\r\n");
  frmBudgetEdit window(context, BudgetFile(), Preferences());
  EXPECT_EQ(window.windowTitle(), "予算の編集");
  auto& grid = Control<QTableWidget>(window, "grdBudget");
  EXPECT_EQ(Cells(grid, 0), (std::vector<std::string>{"食費", "光熱費", "娯楽"}));
  EXPECT_EQ(Cells(grid, 1), (std::vector<std::string>{"", "8000", ""}));
  EXPECT_EQ(grid.currentColumn(), 1);
  EXPECT_EQ(Problems(window), "予算ファイル vlmbudget.ini の 2 行目を読めないため無視しました。");
}

TEST_F(BudgetWindowsTest, OkWritesTheBudgetsKeepingJunkAndUnknownCodes) {
  WriteBytes(BudgetFile(), "102,8000\r\nmemo\r\n999,5\r\n");
  frmBudgetEdit window(context, BudgetFile(), Preferences());
  window.show();
  auto& grid = Control<QTableWidget>(window, "grdBudget");
  grid.item(0, 1)->setText("30,000");
  grid.item(1, 1)->setText("  ");
  grid.item(2, 1)->setText("5000");
  Control<QPushButton>(window, "cmdOK").click();
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(window.result(), QDialog::Accepted);
  // The junk line and 999 keep their order, and the blanks typed for 102 have removed its line.
  // The new budgets follow in the grid's order, with the comma of 30,000 dropped.
  EXPECT_EQ(ReadBytes(BudgetFile()), "memo\r\n999,5\r\n101,30000\r\n103,5000\r\n");
}

TEST_F(BudgetWindowsTest, AnAmountThatDoesNotReadIsRefusedAndNothingWritten) {
  WriteBytes(BudgetFile(), "102,8000\r\n");
  for (const char* text : {"abc", "-100", "3万", "1,"}) {
    // The fixture's prompts last through the whole loop, so the count of one below needs an empty
    // list each round.
    prompts.messages.clear();
    frmBudgetEdit window(context, BudgetFile(), Preferences());
    window.show();
    auto& grid = Control<QTableWidget>(window, "grdBudget");
    grid.item(2, 1)->setText(QString::fromUtf8(text));
    Control<QPushButton>(window, "cmdOK").click();
    ASSERT_EQ(prompts.messages.size(), 1u) << text;
    EXPECT_EQ(prompts.messages[0].text,
              QStringLiteral("入力値が不正です\r\n金額: 数字で入力してください（例: 1200）。"));
    EXPECT_EQ(prompts.messages[0].title, "入力エラー");
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::Ok);
    EXPECT_TRUE(window.isVisible()) << text;
    // The refused amount's row becomes the current one, so that the user lands where the
    // correction is due.
    EXPECT_EQ(grid.currentRow(), 2);
    EXPECT_EQ(ReadBytes(BudgetFile()), "102,8000\r\n");
  }
}

// With no input error messages wanted, the same amount is refused as silently as the main
// window refuses its input.
TEST_F(BudgetWindowsTest, WithoutInputMessagesAnAmountThatDoesNotReadIsRefusedSilently) {
  WriteBytes(BudgetFile(), "102,8000\r\n");
  Preferences quiet;
  quiet.nonMsg = true;
  frmBudgetEdit window(context, BudgetFile(), quiet);
  window.show();
  auto& grid = Control<QTableWidget>(window, "grdBudget");
  grid.item(2, 1)->setText("abc");
  Control<QPushButton>(window, "cmdOK").click();
  // The message is all that the preference takes away: the window still stays open on the refused
  // row and writes nothing.
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(grid.currentRow(), 2);
  EXPECT_EQ(ReadBytes(BudgetFile()), "102,8000\r\n");
}

TEST_F(BudgetWindowsTest, TheEditorWithoutTheCodeFileSaysSoAndCannotSave) {
  std::filesystem::remove(folder / "vlmcode.ini");
  frmBudgetEdit window(context, BudgetFile(), Preferences());
  EXPECT_EQ(Control<QTableWidget>(window, "grdBudget").rowCount(), 0);
  EXPECT_FALSE(Control<QPushButton>(window, "cmdOK").isEnabled());
  EXPECT_EQ(Problems(window), "区分コードファイル vlmcode.ini がありません。");
}

TEST_F(BudgetWindowsTest, ABudgetFileThatCannotBeReadIsNeverOverwritten) {
  // A directory in the file's place cannot be read as a file even by root, whom permissions would
  // not stop.
  std::filesystem::create_directory(BudgetFile());
  frmBudgetEdit window(context, BudgetFile(), Preferences());
  EXPECT_FALSE(Control<QPushButton>(window, "cmdOK").isEnabled());
  EXPECT_EQ(Problems(window), "予算ファイル vlmbudget.ini を読めませんでした。");
}

TEST_F(BudgetWindowsTest, ABudgetFileOverOneMegabyteIsSaidAndNeverOverwritten) {
  WriteBytes(BudgetFile(), "101,30000\r\n");
  // Stretches the file with zero bytes to 1,048,577, one past the limit, while its first line
  // stays a good budget.
  std::filesystem::resize_file(BudgetFile(), 1024 * 1024 + 1);
  frmBudgetEdit window(context, BudgetFile(), Preferences());
  EXPECT_FALSE(Control<QPushButton>(window, "cmdOK").isEnabled());
  EXPECT_EQ(Problems(window),
            "予算ファイル vlmbudget.ini は 1 MB を超えているため読み込みません。"
            "ファイルはそのまま残します。");
  EXPECT_EQ(std::filesystem::file_size(BudgetFile()), 1024u * 1024 + 1);
}

TEST_F(BudgetWindowsTest, TheReportsButtonsHaveAccessKeysOfTheirOwnAndShowWhole) {
  frmBudgetReport window(context, october, BudgetFile());
  window.show();
  ExpectButtonsWithTheirOwnKeys(window);
  EXPECT_EQ(Control<QPushButton>(window, "cmdSelect").text(), "データの選択(&S)...");
  EXPECT_EQ(Control<QPushButton>(window, "cmdClose").text(), "閉じる(&C)");
}

TEST_F(BudgetWindowsTest, TheReportComparesBudgetsWithTheLedgerMonth) {
  WriteBytes(BudgetFile(), "101,30000\r\n102,8000\r\nx\r\n");
  frmBudgetReport window(context, october, BudgetFile());
  EXPECT_EQ(window.windowTitle(), "予算と実績");
  EXPECT_EQ(Control<QLabel>(window, "lblFile").text(), "200210.vlm");
  auto& grid = Control<QTableWidget>(window, "grdBudget");
  // 娯楽 has spending but no budget, so it gets no row and its 1,800 stays out of the total: 31,000
  // + 4,000 = 35,000.
  EXPECT_EQ(Cells(grid, 0), (std::vector<std::string>{"食費", "光熱費", "合計"}));
  EXPECT_EQ(Cells(grid, 1), (std::vector<std::string>{"30,000", "8,000", "38,000"}));
  EXPECT_EQ(Cells(grid, 2), (std::vector<std::string>{"31,000", "4,000", "35,000"}));
  EXPECT_EQ(Cells(grid, 3), (std::vector<std::string>{"-1,000", "4,000", "3,000"}));
  // A negative difference is red; the others have no brush set and keep the grid's own colour.
  EXPECT_EQ(grid.item(0, 3)->foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(grid.item(1, 3)->foreground().style(), Qt::NoBrush);
  struct Bar {
    int value;
    const char* text;
    bool over;
  };
  // Spending over budget: 31,000 / 30,000 is 103%, but the bar itself stops at 100 and is marked
  // as over; 4,000 / 8,000 is 50%, and 35,000 / 38,000 is 92%.
  const std::vector<Bar> bars = {{100, "103%", true}, {50, "50%", false}, {92, "92%", false}};
  for (int r = 0; r < 3; ++r) {
    auto* bar = qobject_cast<QProgressBar*>(grid.cellWidget(r, 4));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->value(), bars[static_cast<size_t>(r)].value) << r;
    EXPECT_EQ(bar->text().toStdString(), bars[static_cast<size_t>(r)].text) << r;
    EXPECT_EQ(bar->property("over").toBool(), bars[static_cast<size_t>(r)].over) << r;
  }
  EXPECT_EQ(Problems(window), "予算ファイル vlmbudget.ini の 3 行目を読めないため無視しました。");
}

TEST_F(BudgetWindowsTest, TheReportSaysWhatItCouldNotRead) {
  // 千円 does not read as an amount, and that one entry makes the whole ledger unreadable: no rows,
  // though the budget file is good.
  const QString bad = WriteLedger("200209.vlm", {u"2002/09/01,101,米,千円"});
  WriteBytes(BudgetFile(), "101,30000\r\n");
  frmBudgetReport window(context, bad, BudgetFile());
  EXPECT_EQ(Problems(window), "200209.vlm を読めませんでした。");
  EXPECT_EQ(Control<QTableWidget>(window, "grdBudget").rowCount(), 0);

  // The window is already open, so the change shows only because choosing a ledger reads the
  // budget file again. Without budgets just the total row is left.
  std::filesystem::remove(BudgetFile());
  prompts.AnswerNextFileDialog(october);
  Control<QPushButton>(window, "cmdSelect").click();
  EXPECT_EQ(Problems(window), "予算がありません。設定(E) の「予算の編集」で予算を入れてください。");
  EXPECT_EQ(Cells(Control<QTableWidget>(window, "grdBudget"), 0), std::vector<std::string>{"合計"});

  // Now the budget file and the code file are both missing, and the code file's message is the one
  // shown.
  std::filesystem::remove(folder / "vlmcode.ini");
  prompts.AnswerNextFileDialog(october);
  Control<QPushButton>(window, "cmdSelect").click();
  EXPECT_EQ(Problems(window), "区分コードファイル vlmcode.ini がありません。");
  EXPECT_EQ(prompts.fileDialogs.back().filter,
            "Velmoraファイル(*.vlm)|*.vlm|すべてのファイル(*.*)|*.*");
}

TEST_F(BudgetWindowsTest, TheReportWithoutALedgerAsksForOne) {
  frmBudgetReport window(context, QString(), BudgetFile());
  EXPECT_EQ(Control<QLabel>(window, "lblFile").text(),
            "データの選択で家計簿ファイルを選んでください。");
  EXPECT_EQ(Control<QTableWidget>(window, "grdBudget").rowCount(), 0);
  // An empty answer is a cancelled dialog, which must leave the window asking as before.
  prompts.AnswerNextFileDialog(std::nullopt);
  Control<QPushButton>(window, "cmdSelect").click();
  EXPECT_EQ(Control<QLabel>(window, "lblFile").text(),
            "データの選択で家計簿ファイルを選んでください。");
}

}  // namespace
}  // namespace velmora::testing
