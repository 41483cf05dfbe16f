/*
 * Turns finished report data into print documents, each with the page size of its kind, the
 * caller's heading and its blocks from top to bottom. Table cells are formatted to text here, and
 * negative figures are found from that text, so a cell has to be filled before it is marked.
 * Charts are stored as functions that run only when their page is drawn, so they own their data
 * through shared pointers and do not refer to the caller's arguments.
 */
#include "core/print/report_prints.h"

#include <memory>
#include <utility>

#include "core/print/ledger_print.h"
#include "core/print/print_kind.h"
#include "core/reports/amount_format.h"
#include "core/reports/shares_chart.h"
#include "core/reports/trend_chart.h"
#include "core/reports/yearly_chart.h"
#include "core/reports/yearly_table.h"
#include "core/text/ascii_text.h"
#include "core/text/grouped_amount.h"

namespace velmora {
namespace {

// The charts keep the shape of their window's drawing surface.
constexpr double kTrendAspect = 3855.0 / 6255.0;
constexpr double kSharesAspect = 4215.0 / 6615.0;
constexpr double kYearlyAspect = 0.32;
constexpr double kLeastChartHeight = 140;
// The yearly chart is laid out in the window's pixels, 96 to the inch, for labels of 9 points.
constexpr double kPixelsPerPoint = 96.0 / 72.0;
constexpr double kChartLabelPoints = 8;
// A label's line, from the top of its letters to the bottom of its descenders, with room.
constexpr double kChartLabelLine = 1.25 * kChartLabelPoints;
constexpr double kYearlyLabelPoints = 9;
constexpr double kAmountWidth = 96;
constexpr double kYearlyLabelWidth = 72;

// The total comes from the caller and is not added up from the rows, so the two agree only as far
// as the summary does.
TableBlock SummaryTable(const std::vector<SummaryRow>& rows, int32_t total) {
  TableBlock table{{{u"区分", 0, TextAlign::Left}, {u"金額", kAmountWidth, TextAlign::Right}},
                   {},
                   TextStyle::Body,
                   true};
  for (const SummaryRow& summaryRow : rows) {
    TableRow row{{summaryRow.name, FormatAmount(summaryRow.sum)}, false, 0};
    MarkNegativeFigure(row, 1);
    table.rows.push_back(std::move(row));
  }
  // A zero total is written as "0" without going through FormatAmount, while the rows above leave
  // their zeros to that function.
  TableRow totalRow{{u"合計", total == 0 ? u"0" : FormatAmount(total)}, true, 0};
  MarkNegativeFigure(totalRow, 1);
  table.rows.push_back(std::move(totalRow));
  return table;
}

std::u16string BudgetAmount(int64_t amount) { return amount == 0 ? u"0" : FormatAmount(amount); }

TableRow BudgetTableRow(const BudgetRow& budget, bool total) {
  // A missing percentage becomes "-", which MarkNegativeFigure would colour red if it were given
  // cell 4.
  TableRow row{{budget.name, BudgetAmount(budget.budget), BudgetAmount(budget.actual),
                BudgetAmount(budget.remaining),
                budget.percentUsed ? DecimalText(*budget.percentUsed) + u"%" : u"-"},
               total,
               0};
  MarkNegativeFigure(row, 3);
  // A percentage over the budget has no minus sign to go by, so its red comes from the row's own
  // flag.
  if (budget.over) row.redCells |= uint32_t{1} << 4;
  return row;
}

// The function ignores the size of its box: operations and corners are settled beforehand, and the
// page scales them to fit. Copies of the block share one chart, which is copied out at each
// drawing.
ChartBlock FixedChart(ChartOps ops, ChartCorners corners, double aspect) {
  auto chart =
      std::make_shared<const PageChart>(PageChart{std::move(ops), corners, kChartLabelPoints});
  return {[chart](double, double) { return *chart; }, aspect, kLeastChartHeight};
}

// The lowest tick's label hangs below the trend's bottom corner, where the page clips the chart:
// the chart on paper reaches a label's line further down, so that the label is printed whole.
ChartBlock TrendChartBlock(ChartOps ops, int zoom) {
  // Shared, so that copying the block's function does not copy the list of operations.
  auto shared = std::make_shared<const ChartOps>(std::move(ops));
  return {[shared, zoom](double, double height) {
            ChartCorners corners = TrendChartCorners(zoom);
            // Dividing by the height less the label's line makes the added strip exactly one label
            // line high once scaled. With kChartLabelLine 10, a height of 310 and corners 600
            // units apart, 600 * 10 / 300 = 20 units are added; 620 units over 310 points make the
            // strip 10 points. The height must be greater than the label line.
            corners.bottom -=
                (corners.top - corners.bottom) * kChartLabelLine / (height - kChartLabelLine);
            return PageChart{*shared, corners, kChartLabelPoints};
          },
          kTrendAspect, kLeastChartHeight};
}

TableRow CarryOverRow(std::u16string label, const CarryOver& carried) {
  // Only an absent amount gives the dash; a carry-over of zero counts as known and is printed as a
  // figure.
  if (!carried.amount) return {{std::move(label), u"—"}, false, 0};
  TableRow row{{std::move(label), GroupedAmount(DecimalText(*carried.amount))}, false, 0};
  MarkNegativeFigure(row, 1);
  return row;
}

// Laid out as the totals above it, so that the figures stand in one column.
TableBlock CarryOverBlock(const MonthCarryOver& carryOver) {
  // The empty titles are not drawn, as headingRow is false; the columns serve only for width and
  // alignment.
  TableBlock block{{{u"", 0, TextAlign::Right}, {u"", kAmountWidth, TextAlign::Right}},
                   {},
                   TextStyle::Body,
                   false};
  block.rows.push_back(CarryOverRow(u"前月繰越", carryOver.carriedIn));
  block.rows.push_back(CarryOverRow(u"次月繰越", carryOver.carriedOut));
  return block;
}

}  // namespace

PrintDocument SummaryPrint(const MonthlySummary& summary, PageHeading heading,
                           const std::optional<MonthCarryOver>& carryOver) {
  PrintDocument document{DefaultPageSize(PrintKind::Summary), std::move(heading), {}};
  document.blocks.emplace_back(CaptionBlock{u"収入"});
  document.blocks.emplace_back(SummaryTable(summary.incomeRows, summary.incomeTotal));
  document.blocks.emplace_back(GapBlock{});
  document.blocks.emplace_back(CaptionBlock{u"支出"});
  document.blocks.emplace_back(SummaryTable(summary.expenditureRows, summary.expenditureTotal));
  document.blocks.emplace_back(GapBlock{});
  document.blocks.emplace_back(TotalsBlock(summary));
  // The gap belongs to the carry-over, so without one the page ends at the totals.
  if (carryOver) {
    document.blocks.emplace_back(GapBlock{});
    document.blocks.emplace_back(CarryOverBlock(*carryOver));
  }
  return document;
}

PrintDocument BudgetPrint(const BudgetReport& report, PageHeading heading) {
  TableBlock table{{{u"区分", 0, TextAlign::Left},
                    {u"予算", kAmountWidth, TextAlign::Right},
                    {u"実績", kAmountWidth, TextAlign::Right},
                    {u"残り", kAmountWidth, TextAlign::Right},
                    {u"使用率", 60, TextAlign::Right}},
                   {},
                   TextStyle::Body,
                   true};
  for (const BudgetRow& row : report.rows) table.rows.push_back(BudgetTableRow(row, false));
  // The total goes through the same function as the other rows, so its red cells follow the same
  // rules; only the bold differs.
  table.rows.push_back(BudgetTableRow(report.total, true));
  PrintDocument document{DefaultPageSize(PrintKind::Budget), std::move(heading), {}};
  document.blocks.emplace_back(std::move(table));
  return document;
}

PrintDocument TrendPrint(const DailySums& sums, int zoom, int64_t start, PageHeading heading) {
  PrintDocument document{DefaultPageSize(PrintKind::Trend), std::move(heading), {}};
  // The corners are worked out later from the same zoom the operations are made with. Two
  // different values would frame the chart wrongly.
  document.blocks.emplace_back(TrendChartBlock(TrendChart(sums, zoom, start), zoom));
  return document;
}

PrintDocument SharesPrint(const std::vector<CategoryShare>& shares, PageHeading heading) {
  PrintDocument document{DefaultPageSize(PrintKind::Shares), std::move(heading), {}};
  document.blocks.emplace_back(FixedChart(SharesChart(shares), kSharesChartCorners, kSharesAspect));
  return document;
}

PrintDocument YearlyPrint(const YearlySummary& summary, std::optional<int64_t> monthlyBudget,
                          PageHeading heading) {
  const YearlyTable yearly = BuildYearlyTable(summary, monthlyBudget);
  // Only the label column is fixed. On A4 across, the others share 841.89 - 2 * 42.52 - 72 =
  // 684.85 points equally, in the small style.
  TableBlock table{{{u"区分", kYearlyLabelWidth, TextAlign::Left}}, {}, TextStyle::Small, true};
  for (const std::u16string& header : yearly.headers) {
    table.columns.push_back({header, 0, TextAlign::Right});
  }
  for (const YearlyTableRow& yearlyRow : yearly.rows) {
    TableRow row{{yearlyRow.label}, IsTotalRow(yearlyRow.kind), 0};
    for (size_t column = 0; column < kYearlyColumns; ++column) {
      // The label is cell 0, so column 0 of the yearly table lands in cell 1, under the first of
      // its headers. The marking below starts at 1 for the same reason.
      row.cells.push_back(YearlyCellText(yearlyRow, column));
    }
    if (ShowsNegativeInRed(yearlyRow.kind)) {
      for (size_t k = 1; k < row.cells.size(); ++k) MarkNegativeFigure(row, k);
    }
    table.rows.push_back(std::move(row));
  }
  PrintDocument document{DefaultPageSize(PrintKind::Yearly), std::move(heading), {}};
  // The months are the closing day's periods, which the page says before the table.
  if (const std::u16string periods = ClosingDayText(summary.closingDay); !periods.empty()) {
    document.blocks.emplace_back(CaptionBlock{periods});
  }
  document.blocks.emplace_back(std::move(table));
  document.blocks.emplace_back(GapBlock{});
  // Copied, because the chart is drawn after this function has returned and the caller's summary
  // may be gone by then.
  auto year = std::make_shared<const YearlySummary>(summary);
  document.blocks.emplace_back(
      ChartBlock{[year](double width, double height) {
                   // The drawing and its corners use the same pixel size, so scaling brings the
                   // chart back to its box: 300 points become 400 pixels and are printed 300
                   // points wide. The label size is left in points.
                   const double w = width * kPixelsPerPoint;
                   const double h = height * kPixelsPerPoint;
                   return PageChart{DrawYearlyChart(*year, w, h), {0, 0, w, h}, kYearlyLabelPoints};
                 },
                 kYearlyAspect, kLeastChartHeight});
  return document;
}

}  // namespace velmora
