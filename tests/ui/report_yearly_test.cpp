/*
 * Drives the yearly summary window through its controls and compares the table, chart, messages
 * and CSV file with figures worked out by hand. The fixture first fills the test's own folder with
 * a code file and a few monthly ledgers, and tests that need other files write them before a
 * window opens. The window reads the ledgers in the background, so Open shows it and then waits
 * until the status label leaves its reading text; only then do Row, Labels and Problems give
 * settled results. The carry-over fixture at the end reuses all this and adds a closing day and a
 * chain of balances.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/balance/carry_over_chains.h"
#include "dialog_test_actions.h"
#include "report_test_files.h"
#include "support/access_keys.h"
#include "support/csv_reader.h"
#include "support/file_bytes.h"
#include "support/program_fonts.h"
#include "support/wait_until.h"
#include "ui/reports/frm_yearly.h"

namespace velmora::testing {
namespace {

// Has to match the window's own status text exactly: WaitUntilRead takes a different text as the
// end of the reading, so a mismatch would let tests look at the table too early.
const QString kReading = QStringLiteral("読み込み中...");

class FrmYearlyTest : public ReportWindowTest {
 protected:
  // Three months of 2002 read (January, February, October), and the totals and averages expected
  // below rest on that count. Adding a readable month here would change the divisor of every 月平均
  // of 2002.
  void SetUp() override {
    WriteCodeFile({u"001,給料", u"101,食費", u"102,光熱費"});
    // The 3,000 carries its own comma after the field commas, so the amount has to be read as 3000
    // and not as 3.
    WriteLedger("200201.vlm", {u"2002/01/25,001,給料,250000", u"2002/01/05,101,米,3,000"});
    WriteLedger("200202.vlm", {u"2002/02/25,001,給料,250000", u"2002/02/10,102,電気,8000",
                               u"2002/02/11,101,旅行,300000"});
    // March has no file; April does not read.
    WriteLedger("200204.vlm", {u"2002/04/01,101,米,千円"});
    // The window is given this path alone: it takes the year 2002 from the file name and looks for
    // the other months in the same folder.
    october = WriteLedger("200210.vlm", {u"2002/10/25,001,給料,250000"});
    // Belongs to another year, so it stays out of 2002's sums. The 25th and 24th lie on either
    // side of a closing day of 24, which the carry-over test uses.
    WriteLedger("200112.vlm", {u"2001/12/25,001,給料,200000", u"2001/12/24,101,ケーキ,4000"});
  }

  // The budget path is passed whether or not the file exists. Without the file the table has no 予算
  // row and no problem is named.
  std::unique_ptr<frmYearly> Open(const QString& ledger) {
    auto window = std::make_unique<frmYearly>(context, ledger, folder / "vlmbudget.ini");
    window->show();
    WaitUntilRead(*window);
    return window;
  }

  static void WaitUntilRead(frmYearly& window) {
    // Works only because the window sets the reading text as soon as a reading starts; otherwise a
    // wait right after a click would end at once. Running out of time marks the test as failed but
    // lets it go on.
    EXPECT_TRUE(WaitUntil([&] { return Control<QLabel>(window, "lblStatus").text() != kReading; }));
  }

  // Finds the row by its heading, since its index moves with the number of categories and with the
  // optional rows. The result has fourteen cells: the months at 0 to 11, 年計 at 12 and 月平均 at 13.
  static std::vector<std::string> Row(frmYearly& window, const std::string& label) {
    auto& grid = Control<QTableWidget>(window, "grdYear");
    for (int r = 0; r < grid.rowCount(); ++r) {
      if (grid.verticalHeaderItem(r)->text().toStdString() != label) continue;
      std::vector<std::string> cells;
      for (int c = 0; c < grid.columnCount(); ++c)
        cells.push_back(grid.item(r, c)->text().toStdString());
      return cells;
    }
    // Fails the test without stopping it, so the caller still receives an empty row to compare.
    ADD_FAILURE() << "no row " << label;
    return {};
  }

  static std::vector<std::string> Labels(frmYearly& window) {
    auto& grid = Control<QTableWidget>(window, "grdYear");
    std::vector<std::string> labels;
    for (int r = 0; r < grid.rowCount(); ++r) {
      labels.push_back(grid.verticalHeaderItem(r)->text().toStdString());
    }
    return labels;
  }

  // A hidden label counts as no problems, whatever text it holds. Qt reports a child as visible
  // only while its window is shown, so this needs a window that has been shown.
  static std::string Problems(frmYearly& window) {
    auto& label = Control<QLabel>(window, "lblProblems");
    return label.isVisible() ? label.text().toStdString() : "";
  }

  QString october;
};

TEST_F(FrmYearlyTest, ShowsTheYearOfTheCurrentLedgerMonthByMonth) {
  auto window = Open(october);
  EXPECT_EQ(window->windowTitle(), "年間集計");
  EXPECT_EQ(Control<QSpinBox>(*window, "txtYear").value(), 2002);
  EXPECT_EQ(Labels(*window),
            (std::vector<std::string>{"給料", "食費", "光熱費", "収入合計", "支出合計", "収支"}));
  // The average divides by the months that were read, not by twelve: 750,000 / 3 = 250,000. March
  // without a file and April with a bad amount do not count.
  EXPECT_EQ(Row(*window, "給料"),
            (std::vector<std::string>{"250,000", "250,000", "", "", "", "", "", "", "", "250,000",
                                      "", "", "750,000", "250,000"}));
  // October was read but has no food expense, and its cell is blank just like a month without a
  // file. The CSV output tells the two apart.
  EXPECT_EQ(Row(*window, "食費"),
            (std::vector<std::string>{"3,000", "300,000", "", "", "", "", "", "", "", "", "", "",
                                      "303,000", "101,000"}));
  // Income less expenditure: January 250,000 - 3,000 = 247,000, February 250,000 - 308,000 =
  // -58,000. With October's 250,000 the year makes 439,000, and a third of it is 146,333 after
  // rounding.
  EXPECT_EQ(Row(*window, "収支"),
            (std::vector<std::string>{"247,000", "-58,000", "", "", "", "", "", "", "", "250,000",
                                      "", "", "439,000", "146,333"}));
  auto& grid = Control<QTableWidget>(*window, "grdYear");
  // Row 5 is 収支 and column 1 is February, whose -58,000 is the negative figure; January beside it
  // keeps another colour.
  EXPECT_EQ(grid.item(5, 1)->foreground().color(), QColor(255, 0, 0));
  EXPECT_NE(grid.item(5, 0)->foreground().color(), QColor(255, 0, 0));
  std::vector<std::string> headings;
  for (int c = 0; c < grid.columnCount(); ++c) {
    headings.push_back(grid.horizontalHeaderItem(c)->text().toStdString());
  }
  EXPECT_EQ(headings,
            (std::vector<std::string>{"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月",
                                      "10月", "11月", "12月", "年計", "月平均"}));
  // NoBrush means that the heading has no colour set on it, as January read without trouble.
  EXPECT_EQ(grid.horizontalHeaderItem(0)->foreground().style(), Qt::NoBrush);
  EXPECT_EQ(grid.horizontalHeaderItem(2)->foreground().color(), QColor(160, 160, 160));  // none
  EXPECT_EQ(grid.horizontalHeaderItem(3)->foreground().color(), QColor(255, 0, 0));      // failed
  EXPECT_EQ(grid.horizontalHeaderItem(2)->toolTip(), "ファイルがありません");
  EXPECT_EQ(grid.horizontalHeaderItem(3)->toolTip(), "ファイルを読めません");
  EXPECT_EQ(Problems(*window), "200204.vlm を読めませんでした。この月は集計に含めていません。");
  EXPECT_EQ(Control<QLabel>(*window, "lblStatus").text(), "2002 年: 3 か月分を集計しました。");
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(FrmYearlyTest, TheWindowIsResizableDownToALeastSize) {
  auto window = Open(october);
  EXPECT_EQ(window->minimumSize(), QSize(940, 560));
  EXPECT_EQ(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  EXPECT_TRUE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
  // Qt holds a resize to the minimum size, so asking for 600 x 400 gives 940 x 560.
  window->resize(600, 400);
  EXPECT_EQ(window->size(), QSize(940, 560));
  EXPECT_EQ(Control<QPushButton>(*window, "cmdPrevYear").text(), "前年(&P)");
  EXPECT_EQ(Control<QPushButton>(*window, "cmdNextYear").text(), "翌年(&N)");
  EXPECT_EQ(Control<QPushButton>(*window, "cmdFolder").text(), "フォルダの選択(&F)...");
  EXPECT_EQ(Control<QPushButton>(*window, "cmdCsv").text(), "CSV出力(&V)...");
  EXPECT_EQ(Control<QPushButton>(*window, "cmdClose").text(), "閉じる(&C)");
  // Enter in the year field reads the year and presses no button.
  for (const char* name : {"cmdPrevYear", "cmdNextYear", "cmdFolder", "cmdCsv", "cmdClose"}) {
    // Both properties matter: in a QDialog an autoDefault button can take Enter even when no
    // button was made the default.
    EXPECT_FALSE(Control<QPushButton>(*window, name).autoDefault()) << name;
    EXPECT_FALSE(Control<QPushButton>(*window, name).isDefault()) << name;
  }
}

TEST_F(FrmYearlyTest, EveryButtonHasAnAccessKeyOfItsOwnAndShowsWhole) {
  auto window = Open(october);
  ExpectButtonsWithTheirOwnKeys(*window);
}

TEST_F(FrmYearlyTest, NoMonthColumnCutsItsAmounts) {
  WriteLedger("200203.vlm", {u"2002/03/25,001,給料,2000000000", u"2002/03/02,101,家,1999999999"});
  auto window = Open(october);
  // The narrowest window leaves the columns the least room, so a width shared out evenly would
  // show up here as a cut figure.
  window->resize(window->minimumSize());
  auto& grid = Control<QTableWidget>(*window, "grdYear");
  ASSERT_EQ(grid.item(3, 2)->text(), "2,000,000,000");  // 収入合計 of March, in bold
  // Every column is wider than its widest figure, whatever the other columns hold.
  for (int column = 0; column < 14; ++column) {
    int needed = 0;
    for (int r = 0; r < grid.rowCount(); ++r) {
      const QTableWidgetItem& item = *grid.item(r, column);
      // Measured in the item's own font, because the bold totals need more room than the same
      // digits in a plain row.
      needed = std::max(needed, QFontMetrics(item.font()).horizontalAdvance(item.text()));
    }
    EXPECT_GT(grid.horizontalHeader()->sectionSize(column), needed) << column;
  }
  // March holds ten-digit amounts and May nothing, so the columns must be sized by their own
  // contents.
  EXPECT_GT(grid.horizontalHeader()->sectionSize(2), grid.horizontalHeader()->sectionSize(4));
}

// Ten-digit sums in every month: the window opens as wide as the columns need in the program's
// fonts, on a screen of 1600 pixels, and keeps the width the user gives it afterwards.
TEST_F(FrmYearlyTest, TenDigitSumsOpenTheWindowWideEnoughForEveryColumn) {
  // Declared before the window, so it is there when the columns are measured and is destroyed
  // after the window.
  const ProgramFonts fonts;
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_GE(screen.width(), 1600);
  for (const std::u16string_view month :
       {u"01", u"02", u"03", u"04", u"05", u"06", u"07", u"08", u"09", u"10", u"11", u"12"}) {
    const std::u16string day = u"2002/" + std::u16string(month) + u"/";
    // Replaces the fixture's files too, the unreadable April among them, so all twelve months
    // count. The year's salary is then 12 x 1,999,999,999 = 23,999,999,988, which makes 年計 wider
    // than a month and is more than 32 bits can hold.
    WriteLedger(("2002" + QString::fromStdU16String(std::u16string(month))).toStdString() + ".vlm",
                {day + u"25,001,給料,1999999999", day + u"02,101,家,1999999999"});
  }
  auto window = Open(october);
  auto& grid = Control<QTableWidget>(*window, "grdYear");
  // Stops here if December's figure is absent, since a table without the long amounts would pass
  // the width checks for the wrong reason.
  ASSERT_EQ(Row(*window, "収入合計").at(11), "1,999,999,999");
  // Every column, 年計 and 月平均 too, within the table, and no scroll bar under it.
  EXPECT_TRUE(WaitUntil([&] {
    return grid.horizontalHeader()->length() <= grid.viewport()->width() &&
           !grid.horizontalScrollBar()->isVisible();
  }));
  EXPECT_TRUE(screen.contains(window->frameGeometry()));

  window->resize(1000, window->height());
  // The scroll bar appears once the layout has followed the new width. Checking the width after
  // that also catches a window that widens itself again for its columns.
  EXPECT_TRUE(WaitUntil([&] { return grid.horizontalScrollBar()->isVisible(); }));
  EXPECT_EQ(window->width(), 1000);
}

TEST_F(FrmYearlyTest, AtItsOpeningSizeEveryRowShowsAndTheChartTakesTheRest) {
  // 21 categories: 24 rows with the totals and the balance.
  WriteCodeFile({u"001,給料",   u"002,賞与",   u"003,臨時収入", u"004,その他収入", u"005,利息",
                 u"006,配当",   u"007,年金",   u"008,手当",     u"009,売上",       u"010,雑収入",
                 u"101,食費",   u"102,日用品", u"103,住居費",   u"104,水道光熱費", u"105,通信費",
                 u"106,交通費", u"107,医療費", u"108,教育費",   u"109,衣服費",     u"110,交際費",
                 u"111,雑費"});
  // March's balance becomes -1,999,999,999 - 1,999,999,999 = -3,999,999,998, a long figure with a
  // sign that also lies outside the 32-bit range.
  WriteLedger("200203.vlm", {u"2002/03/25,001,給料,-1999999999", u"2002/03/02,101,家,1999999999"});
  auto window = Open(october);
  auto& grid = Control<QTableWidget>(*window, "grdYear");
  ASSERT_EQ(grid.rowCount(), 24);
  int rows = 0;
  for (int r = 0; r < grid.rowCount(); ++r) rows += grid.rowHeight(r);
  // The viewport leaves out the column headings, so its height is compared with the rows alone.
  EXPECT_GE(grid.viewport()->height(), rows);
  EXPECT_FALSE(grid.verticalScrollBar()->isVisible());
  EXPECT_GE(window->height(), 700);
  EXPECT_GE(Control<QWidget>(*window, "picDisplay").height(), 120);
  window->resize(window->width(), window->height() + 80);  // the chart takes a taller window
  EXPECT_GE(grid.viewport()->height(), rows);
  // From at least 120 the chart must reach 200, so the 80 added pixels go to it and not to the
  // table, which already shows its rows.
  EXPECT_TRUE(WaitUntil([&] { return Control<QWidget>(*window, "picDisplay").height() >= 200; }));
}

TEST_F(FrmYearlyTest, PreviousAndNextYearReadTheirOwnFiles) {
  auto window = Open(october);
  Control<QPushButton>(*window, "cmdPrevYear").click();
  WaitUntilRead(*window);
  EXPECT_EQ(Control<QSpinBox>(*window, "txtYear").value(), 2001);
  // December 2001 is the only month read: 200,000 - 4,000 = 196,000, and divided by one month the
  // average is the same.
  EXPECT_EQ(Row(*window, "収支"), (std::vector<std::string>{"", "", "", "", "", "", "", "", "", "",
                                                            "", "196,000", "196,000", "196,000"}));
  Control<QPushButton>(*window, "cmdNextYear").click();
  // Clicked without waiting for 2002 to be read: the buttons go on working during a reading, and
  // the year steps from 2001 to 2003.
  Control<QPushButton>(*window, "cmdNextYear").click();
  WaitUntilRead(*window);
  EXPECT_EQ(Control<QSpinBox>(*window, "txtYear").value(), 2003);
  EXPECT_EQ(Row(*window, "給料"), std::vector<std::string>(14, ""));
  EXPECT_EQ(Problems(*window),
            "このフォルダには 2003 年の家計簿ファイル (200301.vlm～200312.vlm) がありません。");
}

TEST_F(FrmYearlyTest, WithoutALedgerTheUserChoosesTheFolder) {
  auto window = Open(QString());
  // With no ledger the year comes from the fixed clock, which the base fixture sets to October 20,
  // 2002.
  EXPECT_EQ(Control<QSpinBox>(*window, "txtYear").value(), 2002);
  EXPECT_EQ(Control<QLabel>(*window, "lblStatus").text(),
            "フォルダの選択で家計簿のフォルダを選んでください。");
  EXPECT_EQ(Problems(*window), "");
  EXPECT_FALSE(Control<QPushButton>(*window, "cmdCsv").isEnabled());

  prompts.AnswerNextFileDialog(std::nullopt);
  Control<QPushButton>(*window, "cmdFolder").click();
  // Cancelling leaves no folder chosen, so no code file has been read and the table has no
  // category rows.
  EXPECT_EQ(Labels(*window), (std::vector<std::string>{"収入合計", "支出合計", "収支"}));

  prompts.AnswerNextFileDialog(QString::fromStdString(folder.path().string()));
  Control<QPushButton>(*window, "cmdFolder").click();
  WaitUntilRead(*window);
  // The cancelled dialog is recorded as well, so the second entry is the one that was answered
  // with the folder.
  ASSERT_EQ(prompts.fileDialogs.size(), 2u);
  EXPECT_TRUE(prompts.fileDialogs[1].folder);
  EXPECT_FALSE(prompts.fileDialogs[1].save);
  EXPECT_EQ(Row(*window, "給料")[12], "750,000");
  EXPECT_EQ(Control<QLabel>(*window, "lblFolder").text().toStdString(), folder.path().string());
}

TEST_F(FrmYearlyTest, OnlyTheLastYearAskedForIsShown) {
  auto window = Open(october);
  auto& year = Control<QSpinBox>(*window, "txtYear");
  // Both readings run at once; the first to be asked for may well end last.
  year.setValue(2001);
  EXPECT_EQ(Control<QLabel>(*window, "lblStatus").text(), kReading);
  EXPECT_FALSE(Control<QPushButton>(*window, "cmdCsv").isEnabled());
  EXPECT_FALSE(Control<QTableWidget>(*window, "grdYear").isEnabled());
  year.setValue(2002);
  WaitUntilRead(*window);
  // Tells the two readings apart: 2001 would give 200,000 here, so a late result of the dropped
  // year cannot pass for 2002.
  EXPECT_EQ(Row(*window, "給料")[12], "750,000");
  EXPECT_EQ(Control<QLabel>(*window, "lblStatus").text(), "2002 年: 3 か月分を集計しました。");
  EXPECT_FALSE(Control<QProgressBar>(*window, "prgReading").isVisible());
  EXPECT_TRUE(Control<QTableWidget>(*window, "grdYear").isEnabled());
}

// A window closed before its reader ends must not be reached by what the reader reports; the
// sanitizer build catches a reader that outlives its window.
TEST_F(FrmYearlyTest, ClosingWhileReadingWaitsForTheReader) {
  for (int k = 0; k < 5; ++k) {
    // Built without Open, which would wait for the reading to end. Each window is destroyed at the
    // end of its pass while it still shows the reading text.
    frmYearly window(context, october, folder / "vlmbudget.ini");
    window.show();
    EXPECT_EQ(Control<QLabel>(window, "lblStatus").text(), kReading);
  }
  // Delivers whatever is still queued after the windows are gone; a report addressed to a
  // destroyed window would surface here.
  QCoreApplication::processEvents();
}

TEST_F(FrmYearlyTest, AYearNamedByAnotherFileNameIsTodays) {
  const QString other = WriteLedger("家計簿.vlm", {u"2002/01/25,001,給料,1"});
  // Set before the window opens and to a year other than the record's 2002, so the test shows that
  // the year comes from the clock and not from the ledger's contents.
  facts.SetNow(QDateTime(QDate(2001, 5, 1), QTime(9, 0)));
  auto window = Open(other);
  EXPECT_EQ(Control<QSpinBox>(*window, "txtYear").value(), 2001);
  EXPECT_EQ(Row(*window, "給料")[11], "200,000");
}

TEST_F(FrmYearlyTest, ABudgetRowFollowsTheExpenditureTotal) {
  // The monthly budget is 20,000 + 5,000 = 25,000. Code 999 is not in the code file, so its 7 is
  // left out without a message, while the fourth line cannot be read and is named by its number.
  WriteBytes(folder / "vlmbudget.ini", "101,20000\r\n102,5000\r\n999,7\r\njunk\r\n");
  auto window = Open(october);
  EXPECT_EQ(Labels(*window), (std::vector<std::string>{"給料", "食費", "光熱費", "収入合計",
                                                       "支出合計", "予算", "収支"}));
  // The budget stands only in months that were read, so the year's is 3 x 25,000 = 75,000 and
  // compares with the expenditure of the same months.
  EXPECT_EQ(Row(*window, "予算"),
            (std::vector<std::string>{"25,000", "25,000", "", "", "", "", "", "", "", "25,000", "",
                                      "", "75,000", "25,000"}));  // three months read
  EXPECT_EQ(Problems(*window),
            "200204.vlm を読めませんでした。この月は集計に含めていません。\n"
            "予算ファイル vlmbudget.ini の 4 行目を読めないため無視しました。");
}

TEST_F(FrmYearlyTest, ALedgerOfAnotherEncodingIsNamed) {
  // 2002/05/01,101,a,5 saved as UTF-16 by another program: the summary finds no code in it.
  // Its CR, NUL, LF and NUL make three lines: the text, a NUL, and the NUL after the break.
  const std::u16string text = u"2002/05/01,101,a,5\r\n";
  std::string utf16 = "\xFF\xFE";
  for (const char16_t unit : text) {
    // Low byte first, as the mark FF FE announces: the digit 2 becomes 32 00, and the line break
    // becomes 0D 00 0A 00.
    utf16 += static_cast<char>(unit & 0xFF);
    utf16 += static_cast<char>(unit >> 8);
  }
  WriteBytes(folder / "200205.vlm", utf16);
  auto window = Open(october);
  EXPECT_EQ(Row(*window, "食費")[4], "");
  // April fails as a whole, while May's file is read and only its odd lines are counted, so the
  // two get different messages.
  EXPECT_EQ(
      Problems(*window),
      "200204.vlm を読めませんでした。この月は集計に含めていません。\n"
      "200205.vlm に家計簿の形でない行が 3 行あります (別の文字コードのファイルかもしれません)。");
}

TEST_F(FrmYearlyTest, AMissingCodeFileIsNamed) {
  std::filesystem::remove(folder / "vlmcode.ini");
  auto window = Open(october);
  EXPECT_EQ(Labels(*window), (std::vector<std::string>{"収入合計", "支出合計", "収支"}));
  // Without codes no ledger can be summed, so each existing file of 2002 is named, in month order
  // after the code file. Months without a file and December 2001 are not mentioned.
  EXPECT_EQ(Problems(*window),
            "区分コードファイル vlmcode.ini がありません。\n"
            "200201.vlm を読めませんでした。この月は集計に含めていません。\n"
            "200202.vlm を読めませんでした。この月は集計に含めていません。\n"
            "200204.vlm を読めませんでした。この月は集計に含めていません。\n"
            "200210.vlm を読めませんでした。この月は集計に含めていません。");
}

// Separates the chart's parts by kind and colour, since income, expenditure and balance are drawn
// with the same kinds of operation.
std::vector<std::string> OpsOf(const DrawingSurface& surface, DrawOp::Kind kind, QColor colour) {
  std::vector<std::string> ops;
  for (const DrawOp& op : surface.DisplayList()) {
    if (op.kind == kind && op.color == colour) ops.push_back(Describe(op));
  }
  return ops;
}

TEST_F(FrmYearlyTest, TheChartShowsBarsTheBalanceLineAndTheScale) {
  auto window = Open(october);
  auto& chart = Control<DrawingSurface>(*window, "picDisplay");
  const double width = chart.width();
  const double height = chart.height();
  // Income and expenditure bars of January, February and October; their bottoms on zero.
  const std::vector<std::string> income =
      OpsOf(chart, DrawOp::Kind::FilledBox, QColor(70, 130, 200));
  const std::vector<std::string> expenditure =
      OpsOf(chart, DrawOp::Kind::FilledBox, QColor(220, 90, 70));
  EXPECT_EQ(income.size(), 4u);  // three months and the legend
  // October spent nothing, yet its box is still in the list, so the count equals that of the
  // income.
  EXPECT_EQ(expenditure.size(), 4u);
  // Balance points of the three months and the legend; a line only from January to February.
  EXPECT_EQ(OpsOf(chart, DrawOp::Kind::FilledBox, QColor(30, 120, 60)).size(), 4u);
  // October gets no line leading to it, because September has no file and a line joins only
  // neighbouring months that were read.
  EXPECT_EQ(OpsOf(chart, DrawOp::Kind::Line, QColor(30, 120, 60)).size(), 2u);
  // The slices below rely on the drawing order: the scale's labels from the bottom up, then the
  // month numbers, and the legend last.
  std::vector<std::string> texts = PrintedTexts(chart);
  // -10万 to 40万 in steps of 10万: February spent 308,000 and its balance is -58,000.
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 6),
            (std::vector<std::string>{"-10万円", "0円", "10万円", "20万円", "30万円", "40万円"}));
  EXPECT_EQ(
      std::vector<std::string>(texts.begin() + 6, texts.begin() + 18),
      (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
  EXPECT_EQ(std::vector<std::string>(texts.end() - 3, texts.end()),
            (std::vector<std::string>{"収入", "支出", "収支"}));
  // The scale's right and bottom equal the chart's size, so one unit is one pixel and a resize has
  // to build the drawing anew.
  EXPECT_EQ(chart.DisplayList().front().scale.right, width);
  EXPECT_EQ(chart.DisplayList().front().scale.bottom, height);

  window->resize(window->width() + 100, window->height() + 60);
  EXPECT_TRUE(WaitUntil([&] { return chart.width() == width + 100; }));
  EXPECT_EQ(chart.DisplayList().front().scale.right, width + 100);
  // The scale's lowest line runs from the plot's left edge to 12 units short of the right.
  EXPECT_EQ(chart.DisplayList().front().from.x(), 64);
  EXPECT_EQ(chart.DisplayList().front().to.x(), width + 100 - 12);
}

TEST_F(FrmYearlyTest, CsvOutputWritesTheTableThatAReaderGetsBack) {
  WriteBytes(folder / "vlmbudget.ini", "101,20000\r\n");
  auto window = Open(october);
  const std::filesystem::path target = folder / "year.csv";
  prompts.AnswerNextFileDialog(QString::fromStdString(target.string()));
  Control<QPushButton>(*window, "cmdCsv").click();
  ASSERT_EQ(prompts.fileDialogs.size(), 1u);
  EXPECT_TRUE(prompts.fileDialogs[0].save);
  EXPECT_EQ(prompts.fileDialogs[0].filter, "CSVファイル(*.csv)|*.csv|すべてのファイル(*.*)|*.*");
  EXPECT_EQ(prompts.fileDialogs[0].flags, 2);
  // The dialog proposes a name made from the year shown, in the ledgers' folder.
  EXPECT_EQ(prompts.fileDialogs[0].fileName.toStdString(),
            folder.path().string() + "/2002年間集計.csv");

  const std::string bytes = ReadBytes(target);
  ASSERT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
  // The three bytes of the UTF-8 mark are cut off first; left in, they would become part of the
  // first heading, 区分.
  const CsvTable table = ReadCsv(std::string_view(bytes).substr(3));
  ASSERT_TRUE(table.ok);
  // Amounts are written without grouping commas. A month that was read shows 0 where the table is
  // blank, and a month that was not read stays empty. Averages are rounded to the nearest whole:
  // 8000 / 3 gives 2667 and 311000 / 3 gives 103667.
  EXPECT_EQ(
      table.rows,
      (std::vector<std::vector<std::string>>{
          {"区分", "1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月",
           "12月", "年計", "月平均"},
          {"給料", "250000", "250000", "", "", "", "", "", "", "", "250000", "", "", "750000",
           "250000"},
          {"食費", "3000", "300000", "", "", "", "", "", "", "", "0", "", "", "303000", "101000"},
          {"光熱費", "0", "8000", "", "", "", "", "", "", "", "0", "", "", "8000", "2667"},
          {"収入合計", "250000", "250000", "", "", "", "", "", "", "", "250000", "", "", "750000",
           "250000"},
          {"支出合計", "3000", "308000", "", "", "", "", "", "", "", "0", "", "", "311000",
           "103667"},
          {"予算", "20000", "20000", "", "", "", "", "", "", "", "20000", "", "", "60000", "20000"},
          {"収支", "247000", "-58000", "", "", "", "", "", "", "", "250000", "", "", "439000",
           "146333"}}));
}

// The main window's way of opening the year: its closing day and its chain of balances.
class FrmYearlyCarryOverTest : public FrmYearlyTest {
 protected:
  // A closing day of 0 means calendar months. With 24, a month runs from the 25th of the month
  // before to its own 24th.
  std::unique_ptr<frmYearly> OpenClosingOn(int closingDay) {
    auto window = std::make_unique<frmYearly>(context, october, folder / "vlmbudget.ini",
                                              closingDay, &chains);
    window->show();
    WaitUntilRead(*window);
    return window;
  }

  // Windows receive a pointer to this, so it has to outlive them; as a fixture member it does,
  // since the tests hold their windows in local variables.
  CarryOverChains chains;
};

TEST_F(FrmYearlyCarryOverTest, TheMonthsOfTheClosingDayCarryTheBalance) {
  WriteBytes(folder / "vlmbalance.ini", "200201,100000\r\n");
  auto window = OpenClosingOn(24);
  auto& period = Control<QLabel>(*window, "lblPeriod");
  EXPECT_TRUE(period.isVisible());
  EXPECT_EQ(period.text(), "締め日 24日: 各月は前月25日から当月24日まで");
  EXPECT_EQ(Labels(*window),
            (std::vector<std::string>{"給料", "食費", "光熱費", "収入合計", "支出合計", "収支",
                                      "前月繰越", "月末残高"}));
  // December's salary of the 25th is January's, and April's file does not read, so May, whose
  // days after April's 24th read, and every month after it have no balance known.
  EXPECT_EQ(Row(*window, "収支"),
            (std::vector<std::string>{"197,000", "-58,000", "250,000", "", "", "", "", "", "", "",
                                      "250,000", "", "639,000", "106,500"}));
  // Starts from the 100,000 of the balance file and adds each 収支: 100,000 + 197,000 = 297,000,
  // then 239,000, then 489,000. A dash marks an unknown balance, a blank a month without data, and
  // the two year columns have no balance.
  EXPECT_EQ(Row(*window, "前月繰越"),
            (std::vector<std::string>{"100,000", "297,000", "239,000", "489,000", "—", "", "", "",
                                      "", "—", "—", "", "", ""}));
  // Each month's closing balance is the next month's carry-over. April still knows what it started
  // with, but not what it ended with.
  EXPECT_EQ(Row(*window, "月末残高"),
            (std::vector<std::string>{"297,000", "239,000", "489,000", "—", "—", "", "", "", "",
                                      "—", "—", "", "", ""}));
  auto& grid = Control<QTableWidget>(*window, "grdYear");
  // Row 7 is 月末残高: April's dash explains itself in a tool tip, and March, whose balance is known,
  // has none.
  EXPECT_EQ(grid.item(7, 3)->toolTip(), "200204.vlm を集計できないため、繰越はわかりません。");
  EXPECT_EQ(grid.item(7, 2)->toolTip(), "");
  EXPECT_EQ(Problems(*window),
            "200204.vlm を読めませんでした。この月は集計に含めていません。\n"
            "200204.vlm を集計できないため、繰越はわかりません。");
  // The whole table stays in sight.
  EXPECT_EQ(grid.verticalScrollBar()->maximum(), 0);
}

TEST_F(FrmYearlyCarryOverTest, AHouseholdWithNeitherSeesTheYearAsBefore) {
  auto window = OpenClosingOn(0);
  EXPECT_FALSE(Control<QLabel>(*window, "lblPeriod").isVisible());
  EXPECT_EQ(Labels(*window),
            (std::vector<std::string>{"給料", "食費", "光熱費", "収入合計", "支出合計", "収支"}));

  // A balance file alone brings the rows, over the calendar months.
  WriteBytes(folder / "vlmbalance.ini", "200112,-300000\r\n");
  // The same chains object serves both windows, so the balance file written in between has to be
  // noticed on the second opening.
  window = OpenClosingOn(0);
  EXPECT_FALSE(Control<QLabel>(*window, "lblPeriod").isVisible());
  // The -300,000 stands at the start of December 2001: with that month's 196,000 January starts
  // from -104,000, February from 143,000 and April from 85,000. March has no file and passes the
  // balance on unchanged, while the unreadable April leaves October with a dash.
  EXPECT_EQ(Row(*window, "前月繰越"),
            (std::vector<std::string>{"-104,000", "143,000", "", "85,000", "", "", "", "", "", "—",
                                      "", "", "", ""}));
  auto& grid = Control<QTableWidget>(*window, "grdYear");
  EXPECT_EQ(grid.item(6, 0)->foreground().color(), QColor(255, 0, 0));
  EXPECT_NE(grid.item(6, 1)->foreground().color(), QColor(255, 0, 0));
}

}  // namespace
}  // namespace velmora::testing
