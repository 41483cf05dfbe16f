#pragma once

#include <cstdint>
#include <string>

#include "core/reports/chart_ops.h"
#include "core/reports/yearly_summary.h"

namespace velmora {

// The vertical scale of a chart: round steps from bottom to top.
struct ChartScale {
  int64_t bottom = 0;
  int64_t top = 0;
  int64_t step = 1;
};

// A scale of about five steps of 1, 2 or 5 times a power of ten (5万, 10万, 50万) that holds
// every value from `smallest` to `largest`, and 0; 0 to 5万 when all are 0.
ChartScale FitScale(int64_t smallest, int64_t largest);

// A scale label: in 万円 once the step is 10,000 or more ("50万円", "1,000万円"), in 億円 once
// it is 100,000,000 or more ("15億円"), else in 円 ("5,000円"); "0円" at zero.
std::u16string ScaleLabel(int64_t value, const ChartScale& scale);

// Colours of the yearly chart.
inline constexpr ChartColour kIncomeBarColour{70, 130, 200};
inline constexpr ChartColour kExpenditureBarColour{220, 90, 70};
inline constexpr ChartColour kBalanceColour{30, 120, 60};
inline constexpr ChartColour kGridColour{220, 220, 220};
inline constexpr ChartColour kAxisColour{0, 0, 0};
inline constexpr ChartColour kMissingMonthColour{160, 160, 160};

// The chart below the yearly table, for a surface of `width` by `height` units with y growing
// downward: for each month read, an income and an expenditure bar side by side and the
// balance as a line through points; the scale with its labels at the left, month numbers 1 to
// 12 below (grey for a month without figures) and a legend at the top.
ChartOps DrawYearlyChart(const YearlySummary& summary, double width, double height);

}  // namespace velmora
