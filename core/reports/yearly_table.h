#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/reports/yearly_summary.h"

namespace velmora {

// Columns: 1月 to 12月, 年計 and 月平均.
inline constexpr int kYearlyColumns = kMonthsInYear + 2;
inline constexpr int kYearColumn = kMonthsInYear;
inline constexpr int kAverageColumn = kMonthsInYear + 1;

struct YearlyTableRow {
  enum class Kind {
    Income,
    Expenditure,
    IncomeTotal,
    ExpenditureTotal,
    Budget,
    Balance,
    CarriedIn,        // 前月繰越
    MonthEndBalance,  // 月末残高
  };
  Kind kind;
  std::u16string label;
  // Empty for a month without a figure (no file, a file that does not read).
  std::array<std::optional<int64_t>, kYearlyColumns> cells;
  // The cells of a balance that cannot be known, since a month before it could not be summed:
  // "—" in the window and the print, empty in the CSV file.
  std::array<bool, kYearlyColumns> unknown{};
};

// The yearly summary as the window and the CSV file show it: the income categories, the
// expenditure categories, "収入合計", "支出合計", "予算" when a monthly budget is given, and
// "収支"; then "前月繰越" and "月末残高" when the summary has the balances carried over, for the
// months that have a file, and no year's figure, since balances do not add up over months.
struct YearlyTable {
  std::array<std::u16string, kYearlyColumns> headers;
  std::vector<YearlyTableRow> rows;
};

// The rows of the year's totals, which the window and the print set in bold.
bool IsTotalRow(YearlyTableRow::Kind kind);

// A cell as the window and the print show it: the figure in grouped digits (a zero sum blank, a
// zero balance "0"), "—" for a balance that cannot be known, nothing for a month without a
// figure.
std::u16string YearlyCellText(const YearlyTableRow& row, size_t column);

// The rows whose figures below zero stand in red: money short, not a sum.
bool ShowsNegativeInRed(YearlyTableRow::Kind kind);

YearlyTable BuildYearlyTable(const YearlySummary& summary,
                             std::optional<int64_t> monthlyBudget = std::nullopt);

// The table as a CSV file: a first column of row names headed "区分", whole numbers plain,
// empty cells empty.
std::string YearlyCsv(const YearlyTable& table);

}  // namespace velmora
