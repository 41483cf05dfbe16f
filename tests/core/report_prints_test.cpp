/*
 * Builds print documents from small CP932 ledgers with LedgerPrint, SummaryPrint and YearlyPrint
 * and checks what would be printed. Most tests lay the document out with PageLayout and a
 * CountingMeasure and compare the page's texts in order, so a cell that moves fails as much as one
 * that changes. The tests of the running balance read the rows of the first TableBlock instead,
 * because the red marks are held there beside the texts.
 */
#include "core/print/report_prints.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/categories/category_table.h"
#include "core/categories/report_categories.h"
#include "core/print/ledger_print.h"
#include "core/print/page_layout.h"
#include "print_measure.h"
#include "support/cp932_text.h"

namespace velmora::testing {
namespace {

const PageHeading kHeading{u"2026年12月　帳簿", u"202612.vlm", u"印刷日 2027/01/03"};

// The texts of the page after its heading (title, day printed, file name, page number).
std::vector<std::string> BodyTexts(const PrintDocument& document, int page = 0) {
  const CountingMeasure measure;
  const std::vector<std::string> texts = PageTexts(PageLayout(document, measure).Page(page));
  // The four heading texts are skipped by count. An empty file name or printing day still takes
  // its place among them, which the test of the closing day relies on.
  return {texts.begin() + 4, texts.end()};
}

// Codes beginning with 0 are income and those beginning with 1 expenditure. Code 103 is absent,
// and the test of the red balance uses it as a code in no category.
const std::string kCodes = Cp932(u"001,給料\r\n101,食費\r\n102,住居\r\n");

// From 1,000 carried in, the balance runs 1,000 + 285,000 = 286,000, then less 3,480 = 282,520,
// then less -1,200 = 283,720: a negative expenditure raises it. The rows keep the ledger's order,
// not that of the dates. The totals below leave the carried amount out: 3,480 - 1,200 = 2,280 and
// 285,000 - 2,280 = 282,720.
TEST(LedgerPrintTest, EntriesStandInListOrderWithTheMonthsTotalsBelow) {
  const std::string ledger = Cp932(
      u"2026/12/25,001,12月分,285000\r\n2026/12/01,101,スーパー,3480\r\n"
      u"2026/12/27,102,家賃,-1200\r\n");
  const Ledger entries = Ledger::Parse(ledger, ParseCategoryTable(kCodes));
  const PrintDocument document = LedgerPrint(entries, 1000, ReadReportCategories(kCodes).value(),
                                             SummarizeBytes(kCodes, ledger), kHeading);
  EXPECT_EQ(document.size, kA4Portrait);
  EXPECT_EQ(BodyTexts(document),
            (std::vector<std::string>{
                "日付",       "区分",    "区分名",   "内訳",     "金額",      "残高",
                "2026/12/25", "001",     "給料",     "12月分",   "285,000",   "286,000",
                "2026/12/01", "101",     "食費",     "スーパー", "3,480",     "282,520",
                "2026/12/27", "102",     "住居",     "家賃",     "-1,200",    "283,720",
                "収入合計",   "285,000", "支出合計", "2,280",    "収入-支出", "282,720"}));
}

// 残高 as the list shows it: red below zero, a code in no category left out as 集計 leaves it
// out, "—" on every row while what the month takes over is not known.
TEST(LedgerPrintTest, TheBalanceIsRedBelowZeroAndADashWhileTheCarryOverIsNotKnown) {
  const Ledger entries =
      Ledger::Parse(Cp932(u"2026/12/01,101,スーパー,3480\r\n2026/12/02,103,本,900\r\n"),
                    ParseCategoryTable(kCodes));
  const std::vector<ReportCategory> categories = ReadReportCategories(kCodes).value();
  // No summary is passed, and only the table's rows are read, so these cases depend on the carried
  // amount and the entries alone.
  const auto balances = [&](std::optional<int64_t> carriedIn) {
    const PrintDocument document =
        LedgerPrint(entries, carriedIn, categories, std::nullopt, kHeading);
    std::vector<std::pair<std::u16string, bool>> cells;
    for (const TableRow& row : std::get<TableBlock>(document.blocks.front()).rows) {
      // Bit n of redCells stands for column n counted from 0, so bit 5 is the sixth and last
      // column, the balance whose text is taken beside it.
      cells.emplace_back(row.cells.back(), (row.redCells >> 5 & 1) != 0);
    }
    return cells;
  };
  using Cells = std::vector<std::pair<std::u16string, bool>>;
  // 3,000 - 3,480 = -480, and the 900 of code 103 changes nothing, so the second row repeats the
  // first.
  EXPECT_EQ(balances(3000), (Cells{{u"-480", true}, {u"-480", true}}));
  EXPECT_EQ(balances(std::nullopt), (Cells{{u"—", false}, {u"—", false}}));
}

// The month's correction of +500 on 12/01 is counted from the entries after that day, as the
// list counts it, and the last row stands at the 次月繰越.
TEST(LedgerPrintTest, TheBalanceCountsTheMonthsCorrectionsAsTheListDoes) {
  const Ledger entries =
      Ledger::Parse(Cp932(u"2026/12/01,101,スーパー,3480\r\n2026/12/25,001,12月分,285000\r\n"),
                    ParseCategoryTable(kCodes));
  const PrintDocument document =
      LedgerPrint(entries, 1000, ReadReportCategories(kCodes).value(), std::nullopt, kHeading,
                  {{{2026, 12}, 500, CalendarDay{2026, 12, 1}}});
  std::vector<std::u16string> balances;
  for (const TableRow& row : std::get<TableBlock>(document.blocks.front()).rows) {
    balances.push_back(row.cells.back());
  }
  // The entry of 12/01 itself stands without the correction: 1,000 - 3,480 = -2,480. The next one
  // includes it: -2,480 + 285,000 + 500 = 283,020.
  EXPECT_EQ(balances, (std::vector<std::u16string>{u"-2,480", u"283,020"}));
}

// 住居 has no entry in this ledger but is still listed, with an empty amount rather than a zero. The
// difference is income less expenditure, 200,000 - 250,000 = -50,000.
TEST(ReportPrintsTest, TheSummaryListsBothKindsWithTotalsAndTheDifference) {
  const std::string ledger = Cp932(u"2026/12/25,001,給料,200000\r\n2026/12/01,101,食費,250000\r\n");
  const PrintDocument document = SummaryPrint(SummarizeBytes(kCodes, ledger), kHeading);
  EXPECT_EQ(
      BodyTexts(document),
      (std::vector<std::string>{
          "収入",     "区分",    "金額",     "給料",    "200,000",   "合計",   "200,000", "支出",
          "区分",     "金額",    "食費",     "250,000", "住居",      "",       "合計",    "250,000",
          "収入合計", "200,000", "支出合計", "250,000", "収入-支出", "-50,000"}));
}

TEST(ReportPrintsTest, TheYearIsOneLandscapePageOfTableAndChart) {
  // Index 0 is January. The elements are views, so the string behind one must outlive the call
  // that summarizes them, and an element without a value is a month with no ledger.
  std::array<std::optional<std::string_view>, 12> months;
  const std::string december =
      Cp932(u"2026/12/25,001,給料,300000\r\n2026/12/01,101,食費,45000\r\n");
  months[11] = december;
  const YearlySummary year = SummarizeYearBytes(kCodes, months, 2026);
  const PrintDocument document = YearlyPrint(year, std::nullopt, {u"2026年　年間集計", u"", u""});
  EXPECT_EQ(document.size, kA4Landscape);
  const CountingMeasure measure;
  const PageLayout layout(document, measure);
  ASSERT_EQ(layout.PageCount(), 1);
  const PageOps page = layout.Page(0);
  // The chart is one operation with drawing operations of its own, placed after the table. Its
  // labels are not among the page's texts, so the last texts are still the table's last row.
  ASSERT_EQ(page.back().kind, PageOp::Kind::Chart);
  EXPECT_FALSE(page.back().chart->ops.empty());
  const std::vector<std::string> texts = PageTexts(page);
  // The 収支 row: the months empty but December, then the year and its average.
  const std::vector<std::string> balance(texts.end() - 15, texts.end());
  // A row is its label, twelve months, the year and the average. December gives 300,000 - 45,000 =
  // 255,000, and the average is the same because months without a ledger are not counted in it.
  EXPECT_EQ(balance, (std::vector<std::string>{"収支", "", "", "", "", "", "", "", "", "", "", "",
                                               "255,000", "255,000", "255,000"}));
}

TEST(ReportPrintsTest, TheYearPrintsItsClosingDayAndBalancesAsTheWindowShowsThem) {
  std::array<std::optional<std::string_view>, 12> months;
  const std::string december =
      Cp932(u"2026/12/25,001,給料,300000\r\n2026/12/01,101,食費,45000\r\n");
  months[11] = december;
  YearlySummary year = SummarizeYearBytes(kCodes, months, 2026);
  year.closingDay = 24;
  // The carry-overs are optional and must be created before a month is set. December gets a known
  // opening balance of -1,000 and a closing one without a value, which must print as a dash, while
  // the months left alone print as empty cells.
  year.carryOvers.emplace();
  (*year.carryOvers)[11] = {{-1000, {}}, {std::nullopt, "202612.vlm"}};
  const PrintDocument document = YearlyPrint(year, std::nullopt, {u"2026年　年間集計", u"", u""});
  const CountingMeasure measure;
  const PageLayout layout(document, measure);
  ASSERT_EQ(layout.PageCount(), 1);
  const std::vector<std::string> texts = BodyTexts(document);
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[0], "締め日 24日: 各月は前月25日から当月24日まで");
  EXPECT_EQ(texts[1], "区分");
  // The last two rows of fifteen cells each. Their year and average cells stay empty, since
  // balances are not summed over months.
  const std::vector<std::string> balances(texts.end() - 30, texts.end());
  EXPECT_EQ(balances,
            (std::vector<std::string>{
                "前月繰越", "", "", "", "", "", "", "", "", "", "", "", "-1,000", "", "",
                "月末残高", "", "", "", "", "", "", "", "", "", "", "", "—",      "", ""}));
}

}  // namespace
}  // namespace velmora::testing
