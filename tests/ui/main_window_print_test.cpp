/*
 * Drives printing from the menu to the finished pages, mostly by reading back the PDF that an
 * export or a redirected printer wrote. A test starts the window on a ledger, queues its answers
 * to the dialogs in the order they will open, and only then triggers the menu item, since the
 * dialogs are handled while the trigger runs. The choice dialog comes first, then the file, print
 * or preview dialog. Expected lines are worked out from the few entries in the ledgers, and the
 * print date is the session's fixed 5 October 2002.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <string>

#include "main_window_session.h"
#include "pdf_tools.h"
#include "support/wait_until.h"
#include "ui/toolkit/prompts.h"

namespace velmora::testing {
namespace {

class MainWindowPrintTest : public MainWindowSession {
 protected:
  // The files must lie in the folder before the window is built. Code 101 is expenditure and 001
  // income, so the balances run -1,280 and then 250,000 - 1,280 = 248,720.
  void SetUp() override {
    WriteFile(folder / "vlmcode.ini", kCategoryFile);
    WriteFile(folder / "200210.vlm",
              Cp932(u"2002/10/01,101,パンと牛乳,1280\r\n2002/10/05,001,十月分,250000\r\n"));
  }

  void Run(const char* item) { Get<QAction>(item).trigger(); }

  QString PathOf(const char* name) const {
    return QString::fromStdString((folder / name).string());
  }

  // The user picks the row of the list in the choice dialog and presses OK.
  void Choose(int row) {
    // Only queued here: the dialog opens inside the next Run, so Choose has to come before it. Row
    // 0 is the ledger, 1 the month's summary, 2 the balance trend and 5 the year's summary.
    prompts.HandleNextModal([row](QDialog& choice) {
      choice.findChild<QListWidget*>("lstKind")->setCurrentRow(row);
      choice.findChild<QPushButton*>("cmdOK")->click();
    });
  }
};

TEST_F(MainWindowPrintTest, TheChoiceListsWhatCanBePrintedAndCancelLeavesIt) {
  Start(PathOf("200210.vlm"));
  prompts.HandleNextModal([](QDialog& choice) {
    EXPECT_EQ(choice.windowTitle(), "PDFに書き出す");
    QStringList names;
    auto* list = choice.findChild<QListWidget*>("lstKind");
    for (int row = 0; row < list->count(); ++row) names.append(list->item(row)->text());
    EXPECT_EQ(names,
              (QStringList{"帳簿", "月集計", "残高推移", "構成比", "予算と実績", "年間集計"}));
    EXPECT_EQ(list->currentRow(), 0);
    choice.findChild<QPushButton*>("cmdCancel")->click();
  });
  Run("mnuExportPdf");
  // A cancelled choice must end the command before it asks for a file name.
  EXPECT_TRUE(prompts.fileDialogs.empty());
  EXPECT_TRUE(prompts.ScriptUsedUp());
}

TEST_F(MainWindowPrintTest, TheLedgersPdfHoldsTheListUnsavedEntriesIncluded) {
  Start(PathOf("200210.vlm"));
  // Combo index 2 is 102 交通費, as the combo counts from 0. The entry is not saved, yet the totals
  // must hold it: 1,280 + 220 = 1,500 spent and 250,000 - 1,500 = 248,500 left.
  Add("2002/10/06", 2, "バス", "220");
  // 残高 is printed as the list shows it, once the list has what the month takes over.
  ASSERT_TRUE(WaitUntil([this] { return Balances().first() == "-1,280"; }));
  Choose(0);
  prompts.AnswerNextFileDialog(PathOf("out.pdf"));
  Run("mnuExportPdf");
  ASSERT_EQ(prompts.fileDialogs.size(), 1u);
  EXPECT_TRUE(prompts.fileDialogs[0].save);
  EXPECT_EQ(prompts.fileDialogs[0].fileName, PathOf("200210.pdf"));
  EXPECT_EQ(prompts.fileDialogs[0].filter, "PDFファイル(*.pdf)|*.pdf|すべてのファイル(*.*)|*.*");
  EXPECT_EQ(prompts.fileDialogs[0].flags, kFileDialogOverwritePrompt);
  const QStringList lines = SimplifiedLines(PdfText(PathOf("out.pdf")));
  for (const char* line :
       {"2002年10月 帳簿 印刷日 2002/10/05", "200210.vlm", "日付 区分 区分名 内訳 金額 残高",
        "2002/10/01 101 食費 パンと牛乳 1,280 -1,280", "2002/10/05 001 給料 十月分 250,000 248,720",
        "2002/10/06 102 交通費 バス 220 248,500", "収入合計 250,000", "支出合計 1,500",
        "収入-支出 248,500", "1 / 1"}) {
    EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line << "\n"
                                                         << lines.join('\n').toStdString();
  }
}

// A print asked for while the carry-over is still being worked out (here just after 残高の設定,
// which asks for it again) waits for it: paper never shows "—" for a balance about to be known.
TEST_F(MainWindowPrintTest, TheLedgersPrintWaitsForTheCarryOver) {
  // September leaves 1,000, so October's first balance is 1,000 - 1,280 = -280 and its second
  // 249,720.
  WriteFile(folder / "200209.vlm", Cp932(u"2002/09/25,001,九月分,1000\r\n"));
  Start(PathOf("200210.vlm"));
  ASSERT_TRUE(WaitUntil([this] { return Balances().first() == "-280"; }));
  prompts.HandleNextModal([](QDialog& balance) { balance.close(); });
  Run("mnuBalance");
  // The blank balance proves that the carry-over is pending again when the print is asked for;
  // were it already known, the test would not show any waiting.
  ASSERT_EQ(Balances().first(), "");
  Choose(0);
  prompts.AnswerNextFileDialog(PathOf("out.pdf"));
  Run("mnuExportPdf");
  const QStringList lines = SimplifiedLines(PdfText(PathOf("out.pdf")));
  for (const char* line : {"2002/10/01 101 食費 パンと牛乳 1,280 -280",
                           "2002/10/05 001 給料 十月分 250,000 249,720"}) {
    EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line << "\n"
                                                         << lines.join('\n').toStdString();
  }
}

// With 締め日 24 the month's reports print October's period, as their windows show it; the
// ledger is its file, the calendar month.
TEST_F(MainWindowPrintTest, AClosingDaysReportsPrintTheMonthsPeriod) {
  WriteFile(SettingsFile(), "[Setting]\r\nClosingDay=24\r\n");
  // 25 September falls into the period from 9/25 to 10/24, so its 240,000 count with October's
  // entries: 240,000 + 250,000 - 1,280 = 488,720.
  WriteFile(folder / "200209.vlm", Cp932(u"2002/09/25,001,九月分,240000\r\n"));
  Start(PathOf("200210.vlm"));
  Choose(1);
  prompts.AnswerNextFileDialog(PathOf("summary.pdf"));
  Run("mnuExportPdf");
  const QStringList lines = SimplifiedLines(PdfText(PathOf("summary.pdf")));
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_EQ(lines.first(), "2002年10月（9/25〜10/24） 月集計 印刷日 2002/10/05");
  EXPECT_TRUE(lines.contains("収入-支出 488,720")) << lines.join('\n').toStdString();
  // September's period, from 8/25 to 9/24, has no line: October takes over nothing.
  EXPECT_TRUE(lines.contains("前月繰越 0")) << lines.join('\n').toStdString();
  EXPECT_TRUE(lines.contains("次月繰越 488,720")) << lines.join('\n').toStdString();
  Choose(0);
  prompts.AnswerNextFileDialog(PathOf("ledger.pdf"));
  Run("mnuExportPdf");
  EXPECT_EQ(SimplifiedLines(PdfText(PathOf("ledger.pdf"))).first(),
            "2002年10月 帳簿 印刷日 2002/10/05");
}

TEST_F(MainWindowPrintTest, TheYearIsOfferedUnderItsOwnNameAcrossThePage) {
  Start(PathOf("200210.vlm"));
  Choose(5);
  prompts.AnswerNextFileDialog(PathOf("year.pdf"));
  Run("mnuExportPdf");
  ASSERT_EQ(prompts.fileDialogs.size(), 1u);
  EXPECT_EQ(prompts.fileDialogs[0].fileName, PathOf("2002年間集計.pdf"));
  // A4 is 595 x 842 points, so the larger width shows that the page lies on its side.
  EXPECT_TRUE(PdfInfo(PathOf("year.pdf")).contains("842 x 595 pts (A4)"));
  EXPECT_TRUE(
      SimplifiedLines(PdfText(PathOf("year.pdf"))).contains("2002年 年間集計 印刷日 2002/10/05"));
}

TEST_F(MainWindowPrintTest, ThePreviewOpensAndClosesWithoutWaiting) {
  Start(PathOf("200210.vlm"));
  Choose(1);
  bool shown = false;
  prompts.HandleNextModal([&shown](QDialog& preview) {
    // qobject_cast gives null for a dialog of another class, so the flag also proves that this is
    // the preview.
    shown = preview.isVisible() && qobject_cast<QPrintPreviewDialog*>(&preview) != nullptr;
    preview.close();
  });
  Run("mnuPrintPreview");
  EXPECT_TRUE(shown);
  EXPECT_EQ(prompts.modalWindows, (std::vector<QString>{"frmPrintChoice", "dlgPrintPreview"}));
  EXPECT_TRUE(prompts.ScriptUsedUp());
}

TEST_F(MainWindowPrintTest, PrintingGoesThroughThePrintDialogToItsPrinter) {
  Start(PathOf("200210.vlm"));
  Choose(2);
  const QString output = PathOf("printed.pdf");
  prompts.HandleNextModal([&output](QDialog& dialog) {
    QPrinter* printer = static_cast<QPrintDialog&>(dialog).printer();
    // The trend chart is printed across the page unless the user turns it.
    EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Landscape);
    // An output file turns the printer's pages into a PDF that can be read back, so no real
    // printer is needed. It has to be set before the dialog is accepted.
    printer->setOutputFileName(output);
    dialog.done(QDialog::Accepted);
  });
  Run("mnuPrint");
  EXPECT_EQ(prompts.modalWindows, (std::vector<QString>{"frmPrintChoice", "dlgPrint"}));
  const QStringList lines = SimplifiedLines(PdfText(output));
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_EQ(lines.first(), "2002年10月 残高推移 印刷日 2002/10/05");
  // At the zoom 推移 opens with, whose top of 280,000 shows October's 248,720; at zoom 10 the
  // chart would end at 200,000 and cut it.
  EXPECT_TRUE(lines.contains("280,000"));
  EXPECT_FALSE(lines.contains("200,000"));
}

TEST_F(MainWindowPrintTest, ThePrintDialogKnowsThePagesAndPrintsTheRangeChosen) {
  std::string ledger;
  // Three hundred rows make the ledger seven pages long, enough to pick pages from its middle.
  for (int k = 0; k < 300; ++k) ledger += "2002/11/15,101,snack " + std::to_string(k) + ",100\r\n";
  WriteFile(folder / "200211.vlm", ledger);
  Start(PathOf("200211.vlm"));
  Choose(0);
  const QString output = PathOf("pages.pdf");
  prompts.HandleNextModal([&output](QDialog& dialog) {
    auto& print = static_cast<QPrintDialog&>(dialog);
    EXPECT_EQ(print.minPage(), 1);
    EXPECT_EQ(print.maxPage(), 7);
    print.printer()->setOutputFileName(output);
    print.printer()->setPrintRange(QPrinter::PageRange);
    print.printer()->setFromTo(2, 3);
    dialog.done(QDialog::Accepted);
  });
  Run("mnuPrint");
  // A form feed parts the pages in the text; an empty piece, as after a last form feed, must not
  // be counted as a page.
  const QStringList pages = PdfText(output).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  ASSERT_EQ(pages.size(), 2);
  // The printed pages keep their numbers within the whole ledger: the first is 2 / 7, not 1 / 2.
  EXPECT_EQ(SimplifiedLines(pages[0]).last(), "2 / 7");
  EXPECT_EQ(SimplifiedLines(pages[1]).last(), "3 / 7");
  EXPECT_EQ(SimplifiedLines(pages[0])[2], "日付 区分 区分名 内訳 金額 残高");
}

TEST_F(MainWindowPrintTest, ACancelledPrintDialogPrintsNothing) {
  Start(PathOf("200210.vlm"));
  Choose(1);
  prompts.HandleNextModal([](QDialog& dialog) { dialog.reject(); });
  Run("mnuPrint");
  EXPECT_TRUE(prompts.messages.empty());
  // The script being used up shows that the print dialog did open; without that, the missing
  // messages would prove little.
  EXPECT_TRUE(prompts.ScriptUsedUp());
}

TEST_F(MainWindowPrintTest, WithoutALedgerFileOnlyTheListCanBePrinted) {
  // No ledger is named, so the file that SetUp wrote stays unopened. The message must follow the
  // choice directly, as no print dialog is scripted.
  Start();
  Choose(1);
  Run("mnuPrint");
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "印刷するものがありません。");
  EXPECT_EQ(prompts.messages[0].title, "印刷");
  EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Information);
}

}  // namespace
}  // namespace velmora::testing
