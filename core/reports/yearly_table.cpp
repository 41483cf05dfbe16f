/*
 * Lays a finished YearlySummary out as rows of fourteen cells, twelve months, the year and the
 * average, and turns that table into cell text or CSV. BuildYearlyTable fills the rows through
 * MonthRow for summed figures and CarryOverRow for balances; YearlyCellText and YearlyCsv then
 * work from the table alone. An empty cell means no figure, which is kept apart from a stored
 * zero, and the unknown flags set a balance that cannot be told apart from a month with nothing to
 * show.
 */
#include "core/reports/yearly_table.h"

#include "core/export/csv_writer.h"
#include "core/reports/amount_format.h"
#include "core/text/ascii_text.h"

namespace velmora {
namespace {

using Kind = YearlyTableRow::Kind;

// A row of month figures, with the year's figure and its average over the months read.
YearlyTableRow MonthRow(Kind kind, std::u16string label, const YearlySummary& summary,
                        int64_t yearFigure,
                        const std::function<std::optional<int64_t>(const YearlyMonth&)>& month) {
  YearlyTableRow row{kind, std::move(label), {}};
  for (int m = 0; m < kMonthsInYear; ++m) {
    const YearlyMonth& column = summary.months[static_cast<size_t>(m)];
    // `month` runs for a Read column alone, so the callbacks that index incomeSums[k] never touch
    // the vectors of a month without figures.
    if (column.status == MonthStatus::Read) row.cells[static_cast<size_t>(m)] = month(column);
  }
  // With no month read both cells stay empty instead of showing 0. The average divides by the
  // months read, not by twelve: 1000 over three months gives 333.
  if (summary.monthsRead > 0) {
    row.cells[kYearColumn] = yearFigure;
    row.cells[kAverageColumn] = MonthlyAverage(yearFigure, summary.monthsRead);
  }
  return row;
}

// A row of the balance each month takes over or hands on, for the months that have a file.
YearlyTableRow CarryOverRow(Kind kind, std::u16string label, const YearlySummary& summary,
                            CarryOver MonthCarryOver::*balance) {
  YearlyTableRow row{kind, std::move(label), {}};
  for (size_t m = 0; m < kMonthsInYear; ++m) {
    // Unlike MonthRow this lets an Unreadable month through: its file exists, so it shows a
    // balance or is flagged unknown.
    if (summary.months[m].status == MonthStatus::NoFile) continue;
    // carryOvers is dereferenced unchecked, so it must be set before this is called;
    // BuildYearlyTable tests it first.
    const CarryOver& carried = (*summary.carryOvers)[m].*balance;
    row.cells[m] = carried.amount;
    row.unknown[m] = !carried.amount;
  }
  return row;
}

}  // namespace

bool IsTotalRow(YearlyTableRow::Kind kind) {
  return kind == YearlyTableRow::Kind::IncomeTotal ||
         kind == YearlyTableRow::Kind::ExpenditureTotal || kind == YearlyTableRow::Kind::Balance;
}

std::u16string YearlyCellText(const YearlyTableRow& row, size_t column) {
  // Tested before the cell, since an unknown balance is an empty cell too and would otherwise come
  // out blank.
  if (row.unknown[column]) return u"—";
  const std::optional<int64_t>& cell = row.cells[column];
  if (!cell) return {};
  // A sum of nothing is left blank as on paper, but nothing on hand is a balance to be read.
  const bool balance = row.kind == Kind::CarriedIn || row.kind == Kind::MonthEndBalance;
  return *cell == 0 && balance ? u"0" : FormatAmount(*cell);
}

// Balance is the one kind that is also a total row; the income and expenditure totals are sums and
// stay out.
bool ShowsNegativeInRed(YearlyTableRow::Kind kind) {
  return kind == Kind::Balance || kind == Kind::CarriedIn || kind == Kind::MonthEndBalance;
}

YearlyTable BuildYearlyTable(const YearlySummary& summary, std::optional<int64_t> monthlyBudget) {
  YearlyTable table;
  for (int m = 0; m < kMonthsInYear; ++m) {
    table.headers[static_cast<size_t>(m)] = DecimalText(m + 1) + u"月";
  }
  table.headers[kYearColumn] = u"年計";
  table.headers[kAverageColumn] = u"月平均";

  // Names, year figures and each read month's sums are matched by position, so they must have the
  // same length and order.
  for (size_t k = 0; k < summary.incomeNames.size(); ++k) {
    table.rows.push_back(MonthRow(Kind::Income, summary.incomeNames[k], summary,
                                  summary.incomeYear[k],
                                  [k](const YearlyMonth& month) { return month.incomeSums[k]; }));
  }
  for (size_t k = 0; k < summary.expenditureNames.size(); ++k) {
    table.rows.push_back(MonthRow(
        Kind::Expenditure, summary.expenditureNames[k], summary, summary.expenditureYear[k],
        [k](const YearlyMonth& month) { return month.expenditureSums[k]; }));
  }
  // The totals are taken ready-made from the summary; the category rows above are not added up
  // again.
  table.rows.push_back(MonthRow(Kind::IncomeTotal, u"収入合計", summary, summary.incomeTotal,
                                [](const YearlyMonth& month) { return month.incomeTotal; }));
  table.rows.push_back(MonthRow(Kind::ExpenditureTotal, u"支出合計", summary,
                                summary.expenditureTotal,
                                [](const YearlyMonth& month) { return month.expenditureTotal; }));
  if (monthlyBudget) {
    YearlyTableRow budget{Kind::Budget, u"予算", {}};
    for (int m = 0; m < kMonthsInYear; ++m) {
      if (summary.months[static_cast<size_t>(m)].status == MonthStatus::Read) {
        budget.cells[static_cast<size_t>(m)] = *monthlyBudget;
      }
    }
    // The budget of the months read, so that it compares with the expenditure of those months.
    if (summary.monthsRead > 0) {
      // A budget of 200000 with five months read gives 1000000 here, worked out in 64 bits, and
      // the average is the budget itself.
      budget.cells[kYearColumn] = *monthlyBudget * summary.monthsRead;
      budget.cells[kAverageColumn] = *monthlyBudget;
    }
    table.rows.push_back(budget);
  }
  table.rows.push_back(MonthRow(Kind::Balance, u"収支", summary, summary.difference,
                                [](const YearlyMonth& month) -> std::optional<int64_t> {
                                  // A month can be read and still have no difference: income
                                  // 2000000000 and expenditure -1000000000 differ by 3000000000,
                                  // beyond 32 bits. Its cell stays empty without the unknown flag.
                                  if (!month.difference) return std::nullopt;
                                  return *month.difference;
                                }));
  if (summary.carryOvers) {
    table.rows.push_back(
        CarryOverRow(Kind::CarriedIn, u"前月繰越", summary, &MonthCarryOver::carriedIn));
    table.rows.push_back(
        CarryOverRow(Kind::MonthEndBalance, u"月末残高", summary, &MonthCarryOver::carriedOut));
  }
  return table;
}

std::string YearlyCsv(const YearlyTable& table) {
  CsvWriter csv;
  std::vector<std::u16string> header = {u"区分"};
  header.insert(header.end(), table.headers.begin(), table.headers.end());
  csv.AddRow(header);
  for (const YearlyTableRow& row : table.rows) {
    std::vector<std::u16string> fields = {row.label};
    // An empty cell still adds a field, so every row keeps fifteen fields under the header. The
    // unknown flags are not consulted, as those cells are empty already.
    for (const std::optional<int64_t>& cell : row.cells) {
      fields.push_back(cell ? DecimalText(*cell) : std::u16string());
    }
    csv.AddRow(fields);
  }
  return csv.Bytes();
}

}  // namespace velmora
