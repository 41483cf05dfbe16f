#pragma once

#include <vector>

#include "core/reports/category_shares.h"
#include "core/reports/chart_ops.h"

namespace velmora {

// The shares chart's user coordinates: 120 across and 50 down from the top-left corner.
inline constexpr ChartCorners kSharesChartCorners{0, 0, 120, 50};

// The shares chart: for each category, in its row, the name from the left edge, a bar of its
// percentage from x = 10 (blue for income, red for expenditure, a 100% bar 100 long) with
// its outline, and the percentage right of the bar.
ChartOps SharesChart(const std::vector<CategoryShare>& shares);

}  // namespace velmora
