#pragma once

#include <vector>

#include "core/reports/chart_ops.h"
#include "core/reports/daily_balance.h"

namespace velmora {

// The trend chart's user coordinates at `zoom` (even, 2 or more): days from -8 to 66 across,
// so that the amount labels fit left of the axis, and further left from the day before when
// the labels of a zoom above 32 grow past seven characters; amounts from 20000 * zoom at the
// top down to -8000 * zoom at the bottom.
ChartCorners TrendChartCorners(int zoom);

// The trend chart of a ledger's daily sums at `zoom`: a tick every tenth of the top amount from
// the bottom to the top, labelled in digits grouped by three (" 200,000 "), the zero line and the
// amount axis, then for each day of the running balance, in the order its days run, a bar
// (red-brown below zero, grey otherwise) with its outline and the day number under it.
// With a `start`, the bars start from it: the money carried over from the month before.
ChartOps TrendChart(const DailySums& sums, int zoom, int64_t start = 0);

// The zooms the chart offers: even, from 2 to 32 by 拡大 and 縮小 whenever the month fits at
// 32; a month whose balance does not fit there opens at, and 縮小 reaches, the zoom that shows
// it, up to the largest even zoom a 16-bit zoom holds (a top of 655,320,000 yen).
inline constexpr int kSmallestTrendZoom = 2;
inline constexpr int kLargestTrendZoom = 32;
inline constexpr int kMostTrendZoom = 32766;

// The smallest zoom at which the month's highest and lowest running balance lie inside the
// chart; the most zoom when none is enough.
int FittingTrendZoom(const DailySums& sums, int64_t start = 0);

// The zoom past which 縮小 does nothing: 32, or the month's fitting zoom when that is larger,
// so that a month of millions can be seen whole and a month that fits keeps its old limits.
int TrendZoomOutLimit(int fittingZoom);

}  // namespace velmora
