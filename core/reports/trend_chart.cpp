#include "core/reports/trend_chart.h"

#include <algorithm>
#include <cstdint>

#include "core/text/ascii_text.h"
#include "core/text/grouped_amount.h"

namespace velmora {

namespace {

constexpr double kLeftDay = -8;
constexpr double kRightDay = 66;
constexpr double kTopPerZoom = 20000;
constexpr double kBottomPerZoom = -8000;
// Ticks stand a tenth of the top amount apart.
constexpr double kTicksToTop = 10;
// The ticks run from x = 1 to the axis at x = 2; their labels start at the left edge.
constexpr double kTickStart = 1;
constexpr double kAxis = 2;
constexpr double kZeroLineEnd = 62;
// Day d's bar spans x = 2d to 2d + 2.
constexpr double kBarWidth = 2;

constexpr ChartColour kNegativeBar{200, 100, 100};
constexpr ChartColour kBar{150, 150, 150};

// A tick's label: as the chart's number labels, with the digits grouped, since the top of the
// chart reaches 640,000.
std::u16string TickLabel(int64_t value) {
  return (value < 0 ? u"" : u" ") + GroupedAmount(DecimalText(value)) + u" ";
}

}  // namespace

ChartCorners TrendChartCorners(int zoom) {
  return {kLeftDay, kTopPerZoom * zoom, kRightDay, kBottomPerZoom * zoom};
}

ChartOps TrendChart(const DailySums& sums, int zoom, int64_t start) {
  const double top = kTopPerZoom * zoom;
  const double bottom = kBottomPerZoom * zoom;
  const double step = top / kTicksToTop;
  ChartPen chart;

  for (double y = bottom; y <= top; y += step) {
    chart.Line(kTickStart, y, kAxis, y, kChartBlack);
    chart.Point(kLeftDay, y, kChartWhite);
    chart.Print(TickLabel(static_cast<int64_t>(y)));
  }

  chart.Line(kAxis, 0, kZeroLineEnd, 0, kChartBlack);
  chart.Line(kAxis, top, kAxis, bottom, kChartBlack);

  const std::vector<int32_t> balances = RunningBalances(sums, start);
  const std::vector<int> days = sums.Days();
  for (size_t index = 0; index < balances.size(); ++index) {
    const double left = kBarWidth * static_cast<double>(index + 1);
    const double balance = balances[index];
    chart.FilledBox(left, balance, left + kBarWidth, 0, balance < 0 ? kNegativeBar : kBar);
    // The outline ends at the bar's left edge on the zero line, where the day label hangs.
    chart.Box(left + kBarWidth, balance, left, 0);
    chart.Print(FormatChartLabel(days[index]));
  }
  return chart.Take();
}

int FittingTrendZoom(const DailySums& sums, int64_t start) {
  const std::vector<int32_t> balances = RunningBalances(sums, start);
  if (balances.empty()) return kSmallestTrendZoom;
  const auto [lowest, highest] = std::minmax_element(balances.begin(), balances.end());
  for (int zoom = kSmallestTrendZoom; zoom < kLargestTrendZoom; zoom += 2) {
    if (*highest <= kTopPerZoom * zoom && *lowest >= kBottomPerZoom * zoom) return zoom;
  }
  return kLargestTrendZoom;
}

}  // namespace velmora
