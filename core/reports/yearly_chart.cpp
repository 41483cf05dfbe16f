/*
 * Turns a year's monthly figures into one flat list of drawing operations for a surface whose y
 * grows downward. DrawYearlyChart collects the extreme values of the months read, FitScale widens
 * them to round steps, and the resulting Plot converts amounts and month indexes to positions. The
 * drawing helpers then append to the same list in the order scale, bars, balance, legend.
 */
#include "core/reports/yearly_chart.h"

#include <algorithm>
#include <array>

#include "core/reports/amount_format.h"
#include "core/text/ascii_text.h"

namespace velmora {
namespace {

constexpr int64_t kTargetSteps = 5;
constexpr int64_t kManYen = 10000;
constexpr int64_t kOkuYen = 100000000;
// The span of a chart without a figure other than zero: 0 to 5万 in steps of 1万.
constexpr int64_t kEmptySpan = 50000;

// Room around the plot, in surface units (pixels at the window's scale).
constexpr double kLeftMargin = 64;
constexpr double kRightMargin = 12;
// Leaves room for the legend, whose swatches reach from y = 6 to y = 16.
constexpr double kTopMargin = 26;
constexpr double kBottomMargin = 20;
constexpr double kLabelLeft = 4;
constexpr double kTextHalfHeight = 6;
// Each bar takes this share of its month's slot; the two stand side by side in its middle.
constexpr double kBarShare = 0.32;
constexpr double kPointHalfSize = 3;
constexpr double kLegendTop = 6;
constexpr double kLegendSwatch = 10;
constexpr double kLegendGap = 64;

// Maps scale.bottom to the lower edge and scale.top to the upper one, so larger amounts get
// smaller y values. With edges at 26 and 280 and a scale of 0 to 50000, the amount 25000 lands at
// y = 153. Y divides by the scale's span, so top and bottom must differ; FitScale ensures that.
struct Plot {
  double left, right, top, bottom;
  ChartScale scale;

  double Y(int64_t value) const {
    const double span = static_cast<double>(scale.top - scale.bottom);
    return bottom - static_cast<double>(value - scale.bottom) / span * (bottom - top);
  }
  double SlotWidth() const { return (right - left) / kMonthsInYear; }
  double SlotLeft(int monthIndex) const { return left + SlotWidth() * monthIndex; }
};

ChartOp Line(double x1, double y1, double x2, double y2, ChartColour colour) {
  return {ChartOp::Kind::Line, x1, y1, x2, y2, colour, {}};
}

ChartOp Filled(double x1, double y1, double x2, double y2, ChartColour colour) {
  return {ChartOp::Kind::FilledBox, x1, y1, x2, y2, colour, {}};
}

ChartOp Text(double x, double y, std::u16string text, ChartColour colour = kAxisColour) {
  return {ChartOp::Kind::Text, x, y, x, y, colour, std::move(text)};
}

// The smallest step of 1, 2 or 5 times a power of ten not below `wanted`.
int64_t RoundStep(int64_t wanted) {
  // Candidates rise as 1, 2, 5, 10, 20, 50 and so on, so the first one that reaches `wanted` is
  // the smallest: 24000 gives 50000.
  for (int64_t power = 1;; power *= 10) {
    for (const int64_t factor : {1, 2, 5}) {
      if (factor * power >= wanted) return factor * power;
    }
  }
}

void DrawScale(const Plot& plot, ChartOps& ops) {
  // Bottom and top are whole multiples of the step, so the loop meets both ends exactly and also
  // passes through 0, which gets the axis colour.
  for (int64_t value = plot.scale.bottom; value <= plot.scale.top; value += plot.scale.step) {
    const double y = plot.Y(value);
    ops.push_back(Line(plot.left, y, plot.right, y, value == 0 ? kAxisColour : kGridColour));
    ops.push_back(Text(kLabelLeft, y - kTextHalfHeight, ScaleLabel(value, plot.scale)));
  }
  ops.push_back(Line(plot.left, plot.top, plot.left, plot.bottom, kAxisColour));
}

void DrawMonths(const YearlySummary& summary, const Plot& plot, ChartOps& ops) {
  // On a slot 60 wide a bar is 19.2 wide, so the pair covers 38.4 and leaves 10.8 free on either
  // side.
  const double barWidth = plot.SlotWidth() * kBarShare;
  for (int m = 0; m < kMonthsInYear; ++m) {
    const YearlyMonth& month = summary.months[static_cast<size_t>(m)];
    const double middle = plot.SlotLeft(m) + plot.SlotWidth() / 2;
    const bool read = month.status == MonthStatus::Read;
    if (read) {
      ops.push_back(Filled(middle - barWidth, plot.Y(month.incomeTotal), middle, plot.Y(0),
                           kIncomeBarColour));
      ops.push_back(Filled(middle, plot.Y(month.expenditureTotal), middle + barWidth, plot.Y(0),
                           kExpenditureBarColour));
    }
    const std::u16string number = DecimalText(m + 1);
    // Moves the text left by 3 units per character to centre it: "12" starts 6 units left of the
    // middle.
    ops.push_back(Text(middle - kTextHalfHeight / 2 * static_cast<double>(number.size()),
                       plot.bottom + 4, number, read ? kAxisColour : kMissingMonthColour));
  }
}

// The balance line joins neighbouring months that both have a balance; every such month
// gets its point.
void DrawBalance(const YearlySummary& summary, const Plot& plot, ChartOps& ops) {
  // Yields an optional that is tested for presence, not for value: a balance of 0 is drawn, while
  // a month without one breaks the line.
  auto balance = [&](int m) { return summary.months[static_cast<size_t>(m)].difference; };
  auto middle = [&](int m) { return plot.SlotLeft(m) + plot.SlotWidth() / 2; };
  for (int m = 0; m + 1 < kMonthsInYear; ++m) {
    if (balance(m) && balance(m + 1)) {
      ops.push_back(Line(middle(m), plot.Y(*balance(m)), middle(m + 1), plot.Y(*balance(m + 1)),
                         kBalanceColour));
    }
  }
  // A second pass puts the points after all the line pieces in the list. A month whose neighbours
  // lack a balance shows as a point alone.
  for (int m = 0; m < kMonthsInYear; ++m) {
    if (!balance(m)) continue;
    const double x = middle(m);
    const double y = plot.Y(*balance(m));
    ops.push_back(Filled(x - kPointHalfSize, y - kPointHalfSize, x + kPointHalfSize,
                         y + kPointHalfSize, kBalanceColour));
  }
}

void DrawLegend(const Plot& plot, ChartOps& ops) {
  double x = plot.left;
  const double middle = kLegendTop + kLegendSwatch / 2;
  for (const auto& [name, colour] : std::array<std::pair<const char16_t*, ChartColour>, 2>{
           {{u"収入", kIncomeBarColour}, {u"支出", kExpenditureBarColour}}}) {
    ops.push_back(Filled(x, kLegendTop, x + kLegendSwatch, kLegendTop + kLegendSwatch, colour));
    ops.push_back(Text(x + kLegendSwatch + 4, middle - kTextHalfHeight, name));
    x += kLegendGap;
  }
  // The loop has left x two gaps past the plot's left edge, which is where the balance sample
  // goes.
  ops.push_back(Line(x, middle, x + 2 * kLegendSwatch, middle, kBalanceColour));
  ops.push_back(Filled(x + kLegendSwatch - kPointHalfSize, middle - kPointHalfSize,
                       x + kLegendSwatch + kPointHalfSize, middle + kPointHalfSize,
                       kBalanceColour));
  ops.push_back(Text(x + 2 * kLegendSwatch + 4, middle - kTextHalfHeight, u"収支"));
}

}  // namespace

ChartScale FitScale(int64_t smallest, int64_t largest) {
  smallest = std::min<int64_t>(smallest, 0);
  largest = std::max<int64_t>(largest, 0);
  // Both ends are 0 here, and without a span the step would be 1 and top would equal bottom.
  if (largest == smallest) largest = kEmptySpan;
  const int64_t span = largest - smallest;
  ChartScale scale;
  // The division rounds up. For -30000 to 230000 the span is 260000, a fifth is 52000 and the step
  // becomes 100000, giving a scale from -100000 to 300000. Division truncates toward zero, so a
  // negative bottom between two steps needs one step more.
  scale.step = RoundStep((span + kTargetSteps - 1) / kTargetSteps);
  // Round outward: the bottom down, the top up, to whole steps.
  scale.bottom = smallest % scale.step == 0 ? smallest : (smallest / scale.step - 1) * scale.step;
  scale.top = (largest + scale.step - 1) / scale.step * scale.step;
  return scale;
}

std::u16string ScaleLabel(int64_t value, const ChartScale& scale) {
  if (value == 0) return u"0円";
  // The unit follows the step, not the value, so all labels but zero share it. Values on the scale
  // are multiples of the step, so the division leaves no remainder: 150000 at a step of 50000
  // becomes 15万円.
  if (scale.step >= kOkuYen) return FormatAmount(value / kOkuYen) + u"億円";
  if (scale.step >= kManYen) return FormatAmount(value / kManYen) + u"万円";
  return FormatAmount(value) + u"円";
}

ChartOps DrawYearlyChart(const YearlySummary& summary, double width, double height) {
  int64_t smallest = 0;
  int64_t largest = 0;
  for (const YearlyMonth& month : summary.months) {
    if (month.status != MonthStatus::Read) continue;
    // The balance takes part because it can be negative while both totals are positive. A missing
    // one counts as 0, which never widens a range that starts at 0.
    for (const int64_t value : {int64_t{month.incomeTotal}, int64_t{month.expenditureTotal},
                                int64_t{month.difference.value_or(0)}}) {
      smallest = std::min(smallest, value);
      largest = std::max(largest, value);
    }
  }
  // The margins take 76 units of width and 46 of height, so the surface must be larger than that
  // for the plot to have an area.
  const Plot plot{kLeftMargin, width - kRightMargin, kTopMargin, height - kBottomMargin,
                  FitScale(smallest, largest)};
  ChartOps ops;
  DrawScale(plot, ops);
  DrawMonths(summary, plot, ops);
  DrawBalance(summary, plot, ops);
  DrawLegend(plot, ops);
  return ops;
}

}  // namespace velmora
