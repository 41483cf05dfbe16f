#pragma once

#include <vector>

#include "core/reports/chart_ops.h"
#include "core/reports/daily_balance.h"

namespace velmora {

// The trend chart's user coordinates at `zoom` (even, 2 to 32): days from -8 to 66 across,
// so that the amount labels fit left of the axis; amounts from 20000 * zoom at the top down
// to -8000 * zoom at the bottom.
ChartCorners TrendChartCorners(int zoom);

// The trend chart of a ledger's daily sums at `zoom`: a tick every tenth of the top amount from
// the bottom to the top, labelled in digits grouped by three (" 200,000 "), the zero line and the
// amount axis, then for each day of the running balance, in the order its days run, a bar
// (red-brown below zero, grey otherwise) with its outline and the day number under it.
// With a `start`, the bars start from it: the money carried over from the month before.
ChartOps TrendChart(const DailySums& sums, int zoom, int64_t start = 0);

// The zooms the chart offers: even, from 2 to 32.
inline constexpr int kSmallestTrendZoom = 2;
inline constexpr int kLargestTrendZoom = 32;

// The smallest zoom at which the month's highest and lowest running balance lie inside the
// chart; the largest zoom when none is enough.
int FittingTrendZoom(const DailySums& sums, int64_t start = 0);

}  // namespace velmora
