/*
 * Prints the report windows into PDF files and compares the extracted text with what each window
 * shows. The fixture writes a code file and an October ledger, finds a window's print action by
 * its object name, and answers the print dialog by sending its printer to a file. A test opens a
 * window on the ledger, passes the step that starts the print to the fixture, and checks the lines
 * it gets back. The last test takes the other way: a window without a ledger gives a message and
 * opens no dialog.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <memory>
#include <string>

#include "core/balance/carry_over_chains.h"
#include "pdf_tools.h"
#include "report_test_files.h"
#include "support/key_strokes.h"
#include "support/wait_until.h"
#include "ui/reports/frm_budget_report.h"
#include "ui/reports/frm_percentage.h"
#include "ui/reports/frm_sum.h"
#include "ui/reports/frm_transition.h"
#include "ui/reports/frm_yearly.h"

namespace velmora::testing {
namespace {

class ReportPrintTest : public ReportWindowTest {
 protected:
  void SetUp() override {
    // Income is 250,000 and expenditure 3,500 + 4,200 = 7,700, so the printed difference is
    // 242,300.
    WriteCodeFile({u"001,給料", u"101,食費", u"102,光熱費"});
    october =
        WriteLedger("200210.vlm", {u"2002/10/05,001,十月分,250000", u"2002/10/06,101,スーパー,3500",
                                   u"2002/10/08,102,電気,4200"});
  }

  // The window's print command, as its right-click menu offers it.
  static QAction& PrintItem(QDialog& window) {
    // Qt builds the right-click menu from a widget's own actions only under this policy, so the
    // check ties the action found below to the menu.
    EXPECT_EQ(window.contextMenuPolicy(), Qt::ActionsContextMenu);
    for (QAction* action : window.actions()) {
      if (action->objectName() == "mnuPrint") return *action;
    }
    // The failure is recorded without leaving the function, which must still return a reference;
    // the first action stands in.
    ADD_FAILURE() << "no print item";
    return *window.actions().at(0);
  }

  // The print dialog is answered by printing into a PDF file; its lines, their blanks made one.
  QStringList PrintedLines(const std::function<void()>& print) {
    const QString output = LedgerPath("printed.pdf");
    // The handler must be queued before print() runs, because the dialog is answered while that
    // call is still in progress. That also keeps the captured reference to output valid.
    prompts.HandleNextModal([&output](QDialog& dialog) {
      // A file name ending in .pdf makes QPrinter write PDF to that file instead of using a
      // printer.
      static_cast<QPrintDialog&>(dialog).printer()->setOutputFileName(output);
      dialog.done(QDialog::Accepted);
    });
    print();
    // A handler left over would mean that print() returned without opening a dialog.
    EXPECT_TRUE(prompts.ScriptUsedUp());
    return SimplifiedLines(PdfText(output));
  }

  QString october;
};

TEST_F(ReportPrintTest, CtrlPInTheSummaryPrintsWhatItShows) {
  frmSum window(context, october);
  window.show();
  QAction& item = PrintItem(window);
  EXPECT_EQ(item.text(), "印刷...");
  EXPECT_EQ(item.shortcut(), QKeySequence("Ctrl+P"));
  auto* close = window.findChild<QPushButton*>("cmdClose");
  // The focus is on a button, so the key stroke has to reach the window's shortcut from a child
  // control.
  ASSERT_TRUE(FocusIn(window, *close));
  const QStringList lines =
      PrintedLines([&window] { StrikeKey(window, Qt::Key_P, Qt::ControlModifier); });
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_EQ(lines.first(), "2002年10月 月集計 印刷日 2002/10/20");
  for (const char* line : {"給料 250,000", "食費 3,500", "光熱費 4,200", "収入-支出 242,300"}) {
    EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
  }
  EXPECT_EQ(prompts.modalWindows, (std::vector<QString>{"dlgPrint"}));
}

// With a balance file, the row below the boxes is printed below the totals, as the window
// shows it.
TEST_F(ReportPrintTest, TheSummaryPrintsTheBalancesCarriedOverItShows) {
  WriteLines(folder / "vlmbalance.ini", {u"200210,100000"});
  // The window gets a pointer to the chains, so they are declared first and destroyed last.
  CarryOverChains carryOvers;
  frmSum window(context, october, 0, &carryOvers);
  const QStringList lines = PrintedLines([&window] { PrintItem(window).trigger(); });
  const qsizetype difference = lines.indexOf("収入-支出 242,300");
  // A missing row gives -1, and mid(0) below would then compare the whole page.
  ASSERT_GE(difference, 0) << lines.join('\n').toStdString();
  // 100,000 + 242,300 = 342,300; after the two balances only the page number may follow.
  EXPECT_EQ(lines.mid(difference + 1),
            (QStringList{"前月繰越 100,000", "次月繰越 342,300", "1 / 1"}));
}

TEST_F(ReportPrintTest, TheChartsAndTheBudgetsPrintTheirFile) {
  frmTransition transition(context);
  transition.Open(october);
  EXPECT_EQ(PrintedLines([&] { PrintItem(transition).trigger(); }).first(),
            "2002年10月 残高推移 印刷日 2002/10/20");
  frmPercentage percentage(context, october);
  const QStringList shares = PrintedLines([&] { PrintItem(percentage).trigger(); });
  EXPECT_EQ(shares.first(), "2002年10月 構成比 印刷日 2002/10/20");
  // The ledger has a single income category, so it takes the whole share.
  EXPECT_TRUE(shares.contains("給料 100%"));
  WriteLines(folder / "vlmbudget.ini", {u"101,30000"});
  frmBudgetReport budget(context, october, folder / "vlmbudget.ini");
  const QStringList budgets = PrintedLines([&] { PrintItem(budget).trigger(); });
  EXPECT_EQ(budgets.first(), "2002年10月 予算と実績 印刷日 2002/10/20");
  // 30,000 - 3,500 leaves 26,500, and 3,500 / 30,000 is 11.67 percent, which is printed cut down
  // to 11.
  EXPECT_TRUE(budgets.contains("食費 30,000 3,500 26,500 11%"));
}

// 推移 prints at the zoom it shows: with 繰越から表示 the bars start at October's 基本残高 of
// 100,000 and reach 350,000, which zoom 18 shows (top 360,000); 拡大 then makes it 16.
TEST_F(ReportPrintTest, TheTrendPrintsAtItsZoomFromTheCarryOverItShows) {
  WriteLines(folder / "vlmbalance.ini", {u"200210,100000"});
  CarryOverChains carryOvers;
  frmTransition transition(context);
  transition.Open(october, 0, &carryOvers);
  // Each call prints the window anew and keeps the lines that end in ",000" and have no blank,
  // which leaves the scale's figures; the first and the last give its range.
  const auto axis = [&] {
    QStringList ticks;
    for (const QString& line : PrintedLines([&] { PrintItem(transition).trigger(); })) {
      if (line.endsWith(QStringLiteral(",000")) && !line.contains(' ')) ticks.append(line);
    }
    return ticks.isEmpty() ? QString() : ticks.first() + " .. " + ticks.last();
  };
  EXPECT_EQ(transition.intZoom, 14);
  // In all three expected scales the top is 20,000 times the zoom and the bottom 8,000 times: 14
  // gives 280,000 and -112,000.
  EXPECT_EQ(axis(), "280,000 .. -112,000");
  transition.findChild<QCheckBox*>("chkCarryOver")->click();
  // The zoom need not have changed yet when click() returns, so the next print waits for it.
  ASSERT_TRUE(WaitUntil([&] { return transition.intZoom == 18; }));
  EXPECT_EQ(axis(), "360,000 .. -144,000");
  transition.findChild<QPushButton*>("cmdZoomIn")->click();
  EXPECT_EQ(axis(), "320,000 .. -128,000");
}

// With 締め日 24, October runs from 9/25: September's pay comes in, October's 10/25 line does not.
TEST_F(ReportPrintTest, AClosingDaysWindowsPrintTheMonthsPeriodTheyShow) {
  WriteLedger("200209.vlm", {u"2002/09/20,101,スーパー,9000", u"2002/09/25,001,九月分,240000"});
  // This replaces the ledger SetUp wrote under the same name, so october still points at it.
  // Inside the period are 240,000 and 3,500, which makes 236,500.
  WriteLedger("200210.vlm", {u"2002/10/05,101,スーパー,3500", u"2002/10/25,001,十月分,250000"});
  frmSum summary(context, october, 24);
  const QStringList summed = PrintedLines([&] { PrintItem(summary).trigger(); });
  ASSERT_FALSE(summed.isEmpty());
  EXPECT_EQ(summed.first(), "2002年10月（9/25〜10/24） 月集計 印刷日 2002/10/20");
  EXPECT_TRUE(summed.contains("収入-支出 236,500")) << summed.join('\n').toStdString();
  frmTransition transition(context);
  transition.Open(october, 24);
  EXPECT_EQ(PrintedLines([&] { PrintItem(transition).trigger(); }).first(),
            "2002年10月（9/25〜10/24） 残高推移 印刷日 2002/10/20");
  frmPercentage percentage(context, october, 24);
  const QStringList shares = PrintedLines([&] { PrintItem(percentage).trigger(); });
  EXPECT_EQ(shares.first(), "2002年10月（9/25〜10/24） 構成比 印刷日 2002/10/20");
  WriteLines(folder / "vlmbudget.ini", {u"101,30000"});
  frmBudgetReport budget(context, october, folder / "vlmbudget.ini", 24);
  const QStringList budgets = PrintedLines([&] { PrintItem(budget).trigger(); });
  EXPECT_EQ(budgets.first(), "2002年10月（9/25〜10/24） 予算と実績 印刷日 2002/10/20");
  EXPECT_TRUE(budgets.contains("食費 30,000 3,500 26,500 11%"));
}

TEST_F(ReportPrintTest, TheYearPrintsOnceItHasBeenRead) {
  frmYearly window(context, october, folder / "vlmbudget.ini");
  auto* table = window.findChild<QTableWidget*>("grdYear");
  // The year is read after the window opens; an enabled table with rows is the sign that there is
  // something to print.
  ASSERT_TRUE(WaitUntil([table] { return table->isEnabled() && table->rowCount() > 0; }));
  const QStringList lines = PrintedLines([&] { PrintItem(window).trigger(); });
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_EQ(lines.first(), "2002年 年間集計 印刷日 2002/10/20");
  // Only October has a ledger, so its difference stands in every figure of the row.
  EXPECT_TRUE(lines.contains("収支 242,300 242,300 242,300"));
}

// An empty path loads no ledger. No dialog handler is queued, since the message has to come
// instead of the dialog.
TEST_F(ReportPrintTest, AWindowShowingNothingHasNothingToPrint) {
  frmSum window(context, QString());
  PrintItem(window).trigger();
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "印刷するものがありません。");
  EXPECT_TRUE(prompts.modalWindows.empty());
}

}  // namespace
}  // namespace velmora::testing
