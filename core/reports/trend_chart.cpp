#include "core/reports/trend_chart.h"

#include <algorithm>
#include <cmath>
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

// The labels of the zooms up to 32 (" 640,000 ", "-256,000 ") fit the eight days left of the
// chart's first day; each character more takes about a day and a quarter of the chart.
constexpr size_t kLabelCharsThatFit = 9;
constexpr double kDaysPerLabelChar = 1.25;

// A tick's label: as the chart's number labels, with the digits grouped, since the top of the
// chart reaches 640,000 and beyond.
std::u16string TickLabel(int64_t value) {
  return (value < 0 ? u"" : u" ") + GroupedAmount(DecimalText(value)) + u" ";
}

}  // namespace

ChartCorners TrendChartCorners(int zoom) {
  const double top = kTopPerZoom * zoom;
  const double bottom = kBottomPerZoom * zoom;
  const size_t labelChars = std::max(TickLabel(static_cast<int64_t>(top)).size(),
                                     TickLabel(static_cast<int64_t>(bottom)).size());
  const double moreChars =
      labelChars > kLabelCharsThatFit ? static_cast<double>(labelChars - kLabelCharsThatFit) : 0;
  return {kLeftDay - kDaysPerLabelChar * moreChars, top, kRightDay, bottom};
}

ChartOps TrendChart(const DailySums& sums, int zoom, int64_t start) {
  const double top = kTopPerZoom * zoom;
  const double bottom = kBottomPerZoom * zoom;
  const double step = top / kTicksToTop;
  ChartPen chart;

  const double labelsLeft = TrendChartCorners(zoom).left;
  for (double y = bottom; y <= top; y += step) {
    chart.Line(kTickStart, y, kAxis, y, kChartBlack);
    chart.Point(labelsLeft, y, kChartWhite);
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
  // The least zoom for each end, rounded up to the even zooms the chart offers.
  const double least = std::max({std::ceil(*highest / kTopPerZoom),
                                 std::ceil(*lowest / kBottomPerZoom), double{kSmallestTrendZoom}});
  const int zoom = static_cast<int>(std::min(least, double{kMostTrendZoom}));
  return zoom + zoom % 2;
}

int TrendZoomOutLimit(int fittingZoom) { return std::max(kLargestTrendZoom, fittingZoom); }

}  // namespace velmora
