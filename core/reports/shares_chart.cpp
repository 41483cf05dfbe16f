#include "core/reports/shares_chart.h"

#include <algorithm>
#include <string>

namespace velmora {

namespace {

// Row s is 2 high at y = 2s.
constexpr double kRowHeight = 2;
constexpr double kBarStart = 10;
constexpr double kFullBarEnd = 110;
constexpr double kChartWidth = 120;
// A name wider than this is cut at the bars, which keep room for themselves.
constexpr double kWidestBarStart = kChartWidth / 2;
constexpr double kNameGap = 1;
// The percentage starts one unit right of the bar's end, at the row's top; the line that
// takes the drawing position there starts at y = 3s.
constexpr double kPercentGap = 1;
constexpr double kHiddenLineStartPerRow = 3;

constexpr ChartColour kIncomeBar{0, 0, 255};
constexpr ChartColour kExpenditureBar{255, 0, 0};

std::u16string PercentText(int32_t percent) {
  const std::string digits = std::to_string(percent) + "%";
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace

ChartOps SharesChart(const std::vector<CategoryShare>& shares, const SharesTextWidths& widths) {
  const double barStart = std::clamp(widths.name + kNameGap, kBarStart, kWidestBarStart);
  const double fullBarEnd =
      std::clamp(kChartWidth - kPercentGap - widths.percent, barStart, kFullBarEnd);
  const double unitsPerPercent = (fullBarEnd - barStart) / 100;
  ChartPen chart;
  for (const CategoryShare& share : shares) {
    const double rowTop = kRowHeight * share.row;
    const double rowBottom = rowTop + kRowHeight;
    const double barEnd = barStart + unitsPerPercent * std::clamp(share.percent, 0, 100);
    // Lines in the background colour only move the drawing position to where a text goes.
    chart.Line(0, rowTop, 0, rowTop, kChartWhite);
    chart.Print(share.name);
    // Wipes the part of a long name that reaches into the bar area.
    chart.FilledBox(barStart, rowTop, fullBarEnd, rowBottom, kChartWhite);
    chart.FilledBox(barStart, rowTop, barEnd, rowBottom,
                    share.income ? kIncomeBar : kExpenditureBar);
    chart.Box(barStart, rowTop, barEnd, rowBottom);
    chart.Line(barEnd + kPercentGap, kHiddenLineStartPerRow * share.row, barEnd + kPercentGap,
               rowTop, kChartWhite);
    chart.Print(PercentText(share.percent));
  }
  return chart.Take();
}

}  // namespace velmora
