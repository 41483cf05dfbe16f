#pragma once

#include <vector>

#include "core/reports/category_shares.h"
#include "core/reports/chart_ops.h"

namespace velmora {

// The shares chart's user coordinates: 120 across and 50 down from the top-left corner.
inline constexpr ChartCorners kSharesChartCorners{0, 0, 120, 50};

// How wide, in the chart's units, the widest category name and the widest percentage are
// drawn at the surface's present size; text keeps its size while the surface grows.
struct SharesTextWidths {
  double name = 0;
  double percent = 0;
};

// The shares chart: for each category, in its row, the name from the left edge, a bar of its
// percentage (blue for income, red for expenditure) with its outline, and the percentage right
// of the bar. The bars start at x = 10, or right of the widest name up to half the width, and
// a 100% bar ends at x = 110, or earlier so that the widest percentage fits beside it. A share
// over 100% draws the full bar and one under 0% none, so that neither its bar nor its figure
// leaves the surface or covers a name.
ChartOps SharesChart(const std::vector<CategoryShare>& shares, const SharesTextWidths& widths = {});

}  // namespace velmora
