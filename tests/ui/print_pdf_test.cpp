/*
 * Exports reports to PDF and reads the files back with the tools of poppler-utils to check text,
 * page count, page size and fonts. The fixture writes a December ledger and a category file; Month
 * builds a print document from them, Export sends it through ReportPrinter under a queued file
 * name, and PdfText gives the text that ExpectLines searches. The expected December figures follow
 * from the entries in SetUp, so a change there has to be carried into the tests. Tests that need a
 * budget, a November ledger or a starting balance write those files themselves before they build
 * the document.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "core/balance/carry_over_chains.h"
#include "core/categories/category_table.h"
#include "core/categories/report_categories.h"
#include "core/files/line_file.h"
#include "core/ledger/ledger.h"
#include "core/print/file_prints.h"
#include "core/print/ledger_print.h"
#include "core/print/print_titles.h"
#include "core/reports/ledger_span.h"
#include "core/reports/monthly_summary.h"
#include "pdf_tools.h"
#include "report_test_files.h"
#include "support/access_keys.h"
#include "ui/print/report_printer.h"
#include "ui/toolkit/qt_text.h"

namespace velmora::testing {
namespace {

// December of a household: pay, a bonus, food, rent and the rest, with one long description.
class PrintPdfTest : public ReportWindowTest {
 protected:
  // The figures the tests expect of December: income 285,000 + 420,000 = 705,000; food 4,280 +
  // 18,760 = 23,040; expenditure 23,040 + 85,000 + 9,650 + 3,120 = 120,810; difference 584,190.
  void SetUp() override {
    WriteCodeFile(
        {u"001,給料", u"002,賞与", u"101,食費", u"102,住居費", u"103,光熱費", u"104,日用品"});
    december =
        WriteLedger("202612.vlm",
                    {u"2026/12/01,102,12月分家賃,85000", u"2026/12/03,101,スーパー,4280",
                     u"2026/12/05,103,電気代,9650", u"2026/12/10,002,冬のボーナス,420000",
                     u"2026/12/12,104,ドラッグストアでティッシュと洗剤と歯ブラシとシャンプーと"
                     u"ハンドソープをまとめ買い,3120",
                     u"2026/12/25,001,12月分給料,285000", u"2026/12/28,101,年末の買い出し,18760"});
    // The budget file is only named here, not written. The balance file stays unset until the test
    // of the carried-over balances names one.
    files = {folder / "vlmcode.ini", folder / "budget.ini"};
  }

  // Exports the document through the file dialog, answered with `name` in the test's folder.
  QString Export(const PrintDocument& document, const char* name) {
    const QString pdf = LedgerPath(name);
    // The answer must be queued before ExportPdf runs, since that call opens the dialog.
    prompts.AnswerNextFileDialog(pdf);
    QDialog window;
    ReportPrinter(context, &window).ExportPdf(document, LedgerPath(name));
    EXPECT_TRUE(QFile::exists(pdf));
    return pdf;
  }

  PrintDocument Month(PrintKind kind) {
    // A missing document is a failed expectation and not a stop: ASSERT returns without a value
    // and cannot stand in a function that returns one. The empty document lets the test run on.
    std::optional<PrintDocument> document =
        MonthReportPrint(kind, files, ToPath(december), {.zoom = 10}, u"印刷日 2027/01/03");
    EXPECT_TRUE(document);
    return document.value_or(PrintDocument{});
  }

  // Every one of `rows` stands as a line of the text, its words one blank apart.
  static void ExpectLines(const QString& text, std::initializer_list<const char*> rows) {
    // contains on a list compares whole lines, so a row with a missing or an extra column fails
    // even when its text occurs within a longer line.
    const QStringList lines = SimplifiedLines(text);
    for (const char* row : rows) {
      EXPECT_TRUE(lines.contains(QString::fromUtf8(row))) << row << "\n"
                                                          << lines.join('\n').toStdString();
    }
  }

  static void ExpectPages(const QString& pdf, int pages, const char* size) {
    const QString info = PdfInfo(pdf);
    // The line break after the number keeps 1 from matching 12. The size is compared as plain
    // text, because its brackets would form a group in an expression.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages: +%1\n").arg(pages))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QLatin1String(size))) << info.toStdString();
  }

  QString december;
  ReportFiles files;
};

TEST_F(PrintPdfTest, TheSummaryOnPaperHasTheFiguresOfTheWindowAndEmbedsItsFont) {
  const QString pdf = Export(Month(PrintKind::Summary), "summary.pdf");
  ExpectPages(pdf, 1, "595 x 842 pts (A4)");
  const QString text = PdfText(pdf);
  EXPECT_EQ(SimplifiedLines(text).mid(0, 2),
            (QStringList{"2026年12月 月集計 印刷日 2027/01/03", "202612.vlm"}));
  ExpectLines(text, {"収入", "給料 285,000", "賞与 420,000", "合計 705,000", "支出", "食費 23,040",
                     "住居費 85,000", "光熱費 9,650", "日用品 3,120", "合計 120,810",
                     "収入合計 705,000", "支出合計 120,810", "収入-支出 584,190", "1 / 1"});
  const QString fonts = PdfFonts(pdf);
  // pdffonts lists name, type and encoding and then whether the font is embedded, so the first yes
  // after Identity-H is the one that counts.
  EXPECT_TRUE(fonts.contains(
      QRegularExpression(QStringLiteral("IPAGothic +CID TrueType +Identity-H +yes"))))
      << fonts.toStdString();
}

TEST_F(PrintPdfTest, TheLedgerListsItsEntriesWithLongDescriptionsWrappedAndTheTotals) {
  const std::optional<std::string> bytes = ReadWholeFile(ToPath(december));
  const std::optional<std::string> codes = ReadWholeFile(files.codeFile);
  // Both values are dereferenced below, so the test stops here if either file could not be read.
  ASSERT_TRUE(bytes && codes);
  const Ledger ledger = Ledger::Parse(*bytes, ParseCategoryTable(*codes));
  // November handed on 50,000: the balance goes below zero with the rent and up with the bonus.
  const QString pdf = Export(
      LedgerPrint(
          ledger, 50000, ReadReportCategories(*codes).value(), SummarizeBytes(*codes, *bytes),
          {MonthTitle(PrintKind::Ledger, ToPath(december)), u"202612.vlm", u"印刷日 2027/01/03"}),
      "ledger.pdf");
  ExpectPages(pdf, 1, "595 x 842 pts (A4)");
  const QString text = PdfText(pdf);
  // The balance runs on from 50,000: less 85,000 it is -35,000; less 4,280 and 9,650 and plus
  // 420,000 it is 371,070. The last entry leaves 634,190, which is 50,000 plus the difference of
  // 584,190. The long description fills three lines, with amount and balance on the first of them.
  ExpectLines(text, {"2026年12月 帳簿 印刷日 2027/01/03", "日付 区分 区分名 内訳 金額 残高",
                     "2026/12/01 102 住居費 12月分家賃 85,000 -35,000",
                     "2026/12/10 002 賞与 冬のボーナス 420,000 371,070",
                     "2026/12/12 104 日用品 ドラッグストアでティッシュと洗剤と歯ブ 3,120 367,950",
                     "ラシとシャンプーとハンドソープをまとめ", "買い",
                     "2026/12/25 001 給料 12月分給料 285,000 652,950",
                     "2026/12/28 101 食費 年末の買い出し 18,760 634,190", "収入合計 705,000",
                     "支出合計 120,810", "収入-支出 584,190", "1 / 1"});
}

TEST_F(PrintPdfTest, ALongLedgerHasItsHeadingAndHeadingRowOnEveryPage) {
  std::string bytes;
  // The entries share date, category and amount; the running number tells them apart on paper. 300
  // times 100 makes the final balance of -30,000.
  for (int k = 0; k < 300; ++k) bytes += "2026/12/15,101,snack " + std::to_string(k) + ",100\r\n";
  const Ledger ledger = Ledger::Parse(bytes, ParseCategoryTable("101,food\r\n"));
  const QString pdf =
      Export(LedgerPrint(ledger, 0, ReadReportCategories("101,food\r\n").value(),
                         SummarizeBytes("101,food\r\n", bytes),
                         {u"2026年12月　帳簿", u"202612.vlm", u"印刷日 2027/01/03"}),
             "long.pdf");
  // pdftotext ends each page with a form feed.
  const QStringList pages = PdfText(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  // Splitting there leaves an empty piece behind the last page, which SkipEmptyParts drops. The
  // count is asserted because the lines below index the pages.
  ASSERT_EQ(pages.size(), 7);
  for (int page = 0; page < 7; ++page) {
    const QStringList lines = SimplifiedLines(pages[page]);
    // simplified() counts the full-width space of the title as a blank, so it comes out as an
    // ordinary one.
    EXPECT_EQ(lines.first(), "2026年12月 帳簿 印刷日 2027/01/03") << page;
    EXPECT_EQ(lines.last(), QStringLiteral("%1 / 7").arg(page + 1));
    // Every page of entries begins with the heading row; the last holds only the totals.
    if (page < 6) {
      EXPECT_EQ(lines[2], "日付 区分 区分名 内訳 金額 残高") << page;
      EXPECT_TRUE(lines[3].startsWith("2026/12/15 101 food snack")) << page;
    }
  }
  // The entries are numbered from 0, so 299 is the last of them, and it stands on the sixth page.
  EXPECT_TRUE(SimplifiedLines(pages[5]).contains(
      QStringLiteral("2026/12/15 101 food snack 299 100 -30,000")));
  // Title and file name are skipped. Income is 0 because the ledger holds nothing but food.
  EXPECT_EQ(SimplifiedLines(pages[6]).mid(2, 3),
            (QStringList{"収入合計 0", "支出合計 30,000", "収入-支出 -30,000"}));
  ExpectPages(pdf, 7, "595 x 842 pts (A4)");
}

TEST_F(PrintPdfTest, TheBudgetComparisonShowsEachBudgetedCategoryAndTheTotal) {
  WriteLines(files.budgetFile, {u"101,30000", u"102,85000", u"103,8000"});
  const QString text = PdfText(Export(Month(PrintKind::Budget), "budget.pdf"));
  // The used share is cut off, not rounded: 23,040 of 30,000 is 76.8% and prints as 76%, 9,650 of
  // 8,000 is 120.6% and prints as 120%. 日用品 has no budget and stays out of the total: 120,810 -
  // 3,120 = 117,690.
  ExpectLines(text, {"2026年12月 予算と実績 印刷日 2027/01/03", "区分 予算 実績 残り 使用率",
                     "食費 30,000 23,040 6,960 76%", "住居費 85,000 85,000 0 100%",
                     "光熱費 8,000 9,650 -1,650 120%", "合計 123,000 117,690 5,310 95%"});
}

TEST_F(PrintPdfTest, TheChartsArePrintedWithTheirWindowsLabels) {
  const QString trend = Export(Month(PrintKind::Trend), "trend.pdf");
  // The trend is a landscape page, with width and height swapped against the portrait page of the
  // shares below.
  ExpectPages(trend, 1, "842 x 595 pts (A4)");
  const QString trendText = PdfText(trend);
  // A chart's labels can share a line of the text with others, so they are looked for anywhere in
  // it and not as whole lines.
  for (const char* label : {"2026年12月", "残高推移", "200,000", "180,000", "-60,000", "31"}) {
    EXPECT_TRUE(trendText.contains(QString::fromUtf8(label))) << label;
  }
  const QString shares = Export(Month(PrintKind::Shares), "shares.pdf");
  ExpectPages(shares, 1, "595 x 842 pts (A4)");
  // Shares are rounded, unlike the budget's percentages, and income and expenditure are each
  // measured against their own total: 420,000 of 705,000 is 59.6% and gives 60%, 3,120 of 120,810
  // is 2.6% and gives 3%.
  ExpectLines(PdfText(shares),
              {"給料 40%", "賞与 60%", "食費 19%", "住居費 70%", "光熱費 8%", "日用品 3%"});
}

// With 締め日 24, December runs from 11/25 to 12/24: November's pay and shopping after the 24th
// come in, December's pay and year-end shopping go to January.
TEST_F(PrintPdfTest, AClosingDaysReportsPrintTheMonthsPeriodFromBothFiles) {
  WriteLedger("202611.vlm", {u"2026/11/20,101,スーパー,3000", u"2026/11/25,001,11月分給料,280000",
                             u"2026/11/28,101,スーパー,5000"});
  WriteLines(files.budgetFile, {u"101,30000", u"102,85000", u"103,8000"});
  const auto print = [this](PrintKind kind, const char* name) {
    // OfLedger gets December's path and the closing day; the November entries come from 202611.vlm
    // beside it.
    std::optional<PrintDocument> document =
        MonthReportPrint(kind, files, LedgerSpan::OfLedger(ToPath(december), 24), {.zoom = 10},
                         u"印刷日 2027/01/03");
    EXPECT_TRUE(document) << name;
    return SimplifiedLines(PdfText(Export(document.value_or(PrintDocument{}), name)));
  };
  const QStringList summary = print(PrintKind::Summary, "summary.pdf");
  EXPECT_EQ(summary.mid(0, 2),
            (QStringList{"2026年12月（11/25〜12/24） 月集計 印刷日 2027/01/03", "202612.vlm"}));
  // Food is 5,000 from November plus 4,280 from December; the 3,000 of 11/20 lies before the
  // period. Income is 280,000 + 420,000 = 700,000, expenditure 85,000 + 9,280 + 9,650 + 3,120 =
  // 107,050.
  ExpectLines(summary.join('\n'), {"給料 280,000", "賞与 420,000", "食費 9,280", "合計 107,050",
                                   "収入合計 700,000", "支出合計 107,050", "収入-支出 592,950"});

  const QStringList budget = print(PrintKind::Budget, "budget.pdf");
  EXPECT_EQ(budget.first(), "2026年12月（11/25〜12/24） 予算と実績 印刷日 2027/01/03");
  // 9,280 of 30,000 is 30.9% and is cut off to 30%. Without the unbudgeted 3,120 the actual total
  // is 107,050 - 3,120 = 103,930.
  ExpectLines(budget.join('\n'),
              {"食費 30,000 9,280 20,720 30%", "合計 123,000 103,930 19,070 84%"});

  const QStringList shares = print(PrintKind::Shares, "shares.pdf");
  EXPECT_EQ(shares.first(), "2026年12月（11/25〜12/24） 構成比 印刷日 2027/01/03");
  ExpectLines(shares.join('\n'), {"給料 40%", "賞与 60%", "食費 9%", "住居費 79%"});

  const QStringList trend = print(PrintKind::Trend, "trend.pdf");
  EXPECT_EQ(trend.first(), "2026年12月（11/25〜12/24） 残高推移 印刷日 2027/01/03");
  // The days run from 25 to 30 in November and on from 1 to 24 in December, 30 days in one row.
  ExpectLines(trend.join('\n'), {"0 25 26 27 28 29 30 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 "
                                 "19 20 21 22 23 24"});
}

TEST_F(PrintPdfTest, TheYearIsOneLandscapePageOfItsTableAndChart) {
  const QString pdf =
      Export(YearPrint(files, folder.path(), 2026, u"印刷日 2027/01/03"), "year.pdf");
  ExpectPages(pdf, 1, "842 x 595 pts (A4)");
  const QString text = PdfText(pdf);
  // The folder holds a ledger for December alone, so month, year's total and monthly average show
  // the same figure. The average divides by the months that have a ledger; a division by 12 would
  // give 58,750 for income.
  ExpectLines(text, {"2026年 年間集計 印刷日 2027/01/03",
                     "区分 1月 2月 3月 4月 5月 6月 7月 8月 9月 10月 11月 12月 年計 月平均",
                     "給料 285,000 285,000 285,000", "収入合計 705,000 705,000 705,000",
                     "支出合計 120,810 120,810 120,810", "収支 584,190 584,190 584,190"});
  EXPECT_TRUE(text.contains(QStringLiteral("収入"))) << "the chart's legend";
}

TEST_F(PrintPdfTest, ALongExportShowsItsProgressAndCancelLeavesTheOldFile) {
  std::string bytes;
  // So many entries keep the export busy long enough for the progress to appear and for the timer
  // below to find it.
  for (int k = 0; k < 100'000; ++k) bytes += "2026/12/15,101,snack,100\r\n";
  const Ledger ledger = Ledger::Parse(bytes, ParseCategoryTable("101,food\r\n"));
  WriteLines(folder / "long.pdf", {u"old"});
  // The user presses キャンセル as soon as the progress is shown.
  QString shown;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&shown] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* progress = qobject_cast<QProgressDialog*>(window);
      // The timer goes on firing after the click. Once shown is filled, the handler neither reads
      // nor presses a second time.
      if (!progress || !progress->isVisible() || !shown.isEmpty()) continue;
      shown = progress->labelText() + "|" + progress->findChild<QPushButton*>()->text();
      ExpectButtonsWithTheirOwnKeys(*progress);
      progress->findChild<QPushButton*>()->click();
    }
  });
  // Started before the export, because that call does not return until it is finished or
  // cancelled. The handler runs from the events handled in between.
  watch.start(20);
  prompts.AnswerNextFileDialog(LedgerPath("long.pdf"));
  QDialog window;
  ReportPrinter(context, &window)
      .ExportPdf(LedgerPrint(ledger, 0, {}, std::nullopt, {u"帳簿", u"", u""}),
                 LedgerPath("long.pdf"));
  EXPECT_EQ(shown, "印刷しています...|キャンセル(&C)");
  // The bytes are those WriteLines put there, with its CR LF, so the cancelled export has neither
  // replaced nor emptied the file.
  EXPECT_EQ(ReadWholeFile(folder / "long.pdf"), "old\r\n");
  EXPECT_TRUE(prompts.messages.empty());
}

}  // namespace
}  // namespace velmora::testing

namespace velmora::testing {
namespace {

// 集計 on paper carries the row its window shows below its boxes: the lines after 収入-支出
// and before the page number. Without a balance file the chain starts from 0 at the folder's
// first ledger, as in the window.
TEST_F(PrintPdfTest, TheSummaryPrintsTheBalancesCarriedOverAsItsWindowShowsThem) {
  // Set before the first call of the lambda, which reads files anew each time.
  files.balanceFile = folder / "vlmbalance.ini";
  const auto summary = [this](int closingDay, CarryOverChains* chains) {
    std::optional<PrintDocument> document = MonthReportPrint(
        PrintKind::Summary, files, LedgerSpan::OfLedger(ToPath(december), closingDay), {.zoom = 10},
        u"印刷日 2027/01/03", {chains, closingDay});
    EXPECT_TRUE(document);
    return PdfText(Export(document.value_or(PrintDocument{}), "summary.pdf"));
  };
  // The rows in turn: 0 - 3,000 = -3,000, and with December's 584,190 it is 581,190. A balance
  // given for December replaces what November yields. -20,000 at November's start plus 280,000 is
  // 260,000. With closing day 24 the period has 420,000 of income and 102,050 of expenditure, so
  // -3,000 + 317,950 = 314,950. 3千 does not read as a number, so neither balance can be stated.
  const struct {
    const char* name;
    const char16_t* november;
    const char* balanceFile;
    int closingDay;
    QStringList rows;
  } cases[] = {
      {"末日 without a balance file",
       u"2026/11/20,101,スーパー,3000",
       nullptr,
       0,
       {"前月繰越 -3,000", "次月繰越 581,190"}},
      {"a balance at December's start",
       u"2026/11/20,101,スーパー,3000",
       "202612,100000\r\n",
       0,
       {"前月繰越 100,000", "次月繰越 684,190"}},
      {"November's difference on a balance at its start",
       u"2026/11/25,001,11月分給料,280000",
       "202611,-20000\r\n",
       0,
       {"前月繰越 260,000", "次月繰越 844,190"}},
      {"24 from the first ledger's period: 11/20 in November's, 12/25 in January's",
       u"2026/11/20,101,スーパー,3000",
       nullptr,
       24,
       {"前月繰越 -3,000", "次月繰越 314,950"}},
      {"a month before that cannot be summed",
       u"2026/11/20,101,スーパー,3千",
       "202611,0\r\n",
       0,
       {"前月繰越 —", "次月繰越 —"}},
  };
  for (const auto& c : cases) {
    WriteLedger("202611.vlm", {c.november});
    // A balance file left by the case before would change where the chain starts. With it gone,
    // nullptr means that there is none.
    std::filesystem::remove(files.balanceFile);
    if (c.balanceFile) std::ofstream(files.balanceFile, std::ios::binary) << c.balanceFile;
    // New chains for each case, so that no result can rest on the files of an earlier one.
    CarryOverChains chains;
    const QString text = summary(c.closingDay, &chains);
    const QStringList lines = SimplifiedLines(text);
    // indexOf with an expression wants the whole line to match, hence the .* for the amount.
    const qsizetype difference = lines.indexOf(QRegularExpression(QStringLiteral("収入-支出 .*")));
    ASSERT_GE(difference, 0) << c.name;
    // Comparing everything up to the end also shows that nothing else stands between the balances
    // and the page number.
    EXPECT_EQ(lines.mid(difference + 1), c.rows + QStringList{"1 / 1"}) << c.name;
  }
  // A print made where no carry-over is kept has the page without the row.
  const QStringList plain = SimplifiedLines(summary(0, nullptr));
  EXPECT_EQ(plain.mid(plain.indexOf(QRegularExpression(QStringLiteral("収入-支出 .*"))) + 1),
            QStringList{"1 / 1"});
}

}  // namespace
}  // namespace velmora::testing
