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
  enum class Kind { Income, Expenditure, IncomeTotal, ExpenditureTotal, Budget, Balance };
  Kind kind;
  std::u16string label;
  // Empty for a month without a figure (no file, a file that does not read).
  std::array<std::optional<int64_t>, kYearlyColumns> cells;
};

// The yearly summary as the window and the CSV file show it: the income categories, the
// expenditure categories, "収入合計", "支出合計", "予算" when a monthly budget is given, and
// "収支".
struct YearlyTable {
  std::array<std::u16string, kYearlyColumns> headers;
  std::vector<YearlyTableRow> rows;
};

// The rows of the year's totals, which the window and the print set in bold.
bool IsTotalRow(YearlyTableRow::Kind kind);

YearlyTable BuildYearlyTable(const YearlySummary& summary,
                             std::optional<int64_t> monthlyBudget = std::nullopt);

// The table as a CSV file: a first column of row names headed "区分", whole numbers plain,
// empty cells empty.
std::string YearlyCsv(const YearlyTable& table);

}  // namespace velmora
