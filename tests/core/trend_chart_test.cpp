/*
 * Checks a month's trend chart from its day sums to its drawing steps. RunningBalances adds the
 * sums up from the money carried over, FittingTrendZoom picks a zoom that holds those balances,
 * and TrendChart draws them at a zoom it is given. Describe turns the drawing into one string per
 * step. The order of the steps matters to the tests: 45 for the ticks, two for the axes, then
 * three for each day drawn, so ticks are indexed from the front and bars from the back.
 */
#include "core/reports/trend_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart_description.h"

namespace velmora::testing {
namespace {

struct ScaleCase {
  int zoom;
  // In the order left, top, right, bottom.
  ChartCorners scale;
};

// The left edge makes room for the widest label, 1.25 for each character beyond nine: eleven
// characters give -8 - 2 × 1.25 = -10.5, and the twelve of " 10,000,000 " give -11.75. Shorter
// labels do not move it in from -8.
TEST(TrendChartTest, TheScaleSpansTheDaysAndGrowsWithTheZoom) {
  const ScaleCase cases[] = {
      {2, {-8, 40000, 66, -16000}},
      {10, {-8, 200000, 66, -80000}},
      {32, {-8, 640000, 66, -256000}},
      {40, {-8, 800000, 66, -320000}},
      // " 1,000,000 " and "-1,200,000 " are two characters wider than " 640,000 ".
      {50, {-10.5, 1000000, 66, -400000}},
      {150, {-10.5, 3000000, 66, -1200000}},
      {500, {-11.75, 10000000, 66, -4000000}},
  };
  for (const ScaleCase& c : cases) EXPECT_EQ(TrendChartCorners(c.zoom), c.scale) << c.zoom;
}

TEST(TrendChartTest, TicksAxesThenOneBarPerDayOfTheRunningBalance) {
  // A two-day month: 3000 in on day 1, 5000 out on day 2.
  DailySums sums;
  sums.daysInMonth = 2;
  sums.byDay[1] = 3000;
  sums.byDay[2] = -5000;
  const std::vector<std::string> chart = Describe(TrendChart(sums, 2));

  // Fifteen ticks from -16000 to 40000, 4000 apart, each with its label at the left edge.
  ASSERT_EQ(chart.size(), 15u * 3 + 2 + 2u * 3);
  EXPECT_EQ(
      std::vector<std::string>(chart.begin(), chart.begin() + 3),
      (std::vector<std::string>{"Line (1,-16000)-(2,-16000) 0,0,0", "Point (-8,-16000) 255,255,255",
                                "Text (-8,-16000) '-16,000 '"}));
  // Each tick takes three steps, so step 12 opens the fifth tick: -16000 + 4 × 4000 = 0.
  EXPECT_EQ(std::vector<std::string>(chart.begin() + 12, chart.begin() + 15),
            (std::vector<std::string>{"Line (1,0)-(2,0) 0,0,0", "Point (-8,0) 255,255,255",
                                      "Text (-8,0) ' 0 '"}));
  // Step 42 opens the last tick, and the axes follow it. Day 2 ends at 3000 - 5000 = -2000, so its
  // bar hangs below zero and has the other colour.
  EXPECT_EQ(std::vector<std::string>(chart.begin() + 42, chart.end()),
            (std::vector<std::string>{"Line (1,40000)-(2,40000) 0,0,0",
                                      "Point (-8,40000) 255,255,255", "Text (-8,40000) ' 40,000 '",
                                      "Line (2,0)-(62,0) 0,0,0", "Line (2,40000)-(2,-16000) 0,0,0",
                                      "FilledBox (2,3000)-(4,0) 150,150,150", "Box (4,3000)-(2,0)",
                                      "Text (2,0) ' 1 '", "FilledBox (4,-2000)-(6,0) 200,100,100",
                                      "Box (6,-2000)-(4,0)", "Text (4,0) ' 2 '"}));
}

TEST(TrendChartTest, ABalanceOutOfRangeEndsTheBars) {
  DailySums sums;
  sums.daysInMonth = 3;
  sums.byDay[1] = 2147483647;
  sums.byDay[2] = 1;
  const std::vector<std::string> chart = Describe(TrendChart(sums, 10));
  // Day 2 would reach 2147483648, one more than int32_t holds. The bars stop there for good, so
  // day 3 has none either and only the three steps of day 1 follow the axes.
  ASSERT_EQ(chart.size(), 15u * 3 + 2 + 3);
  EXPECT_EQ(chart.back(), "Text (2,0) ' 1 '");
  EXPECT_EQ(chart[chart.size() - 3], "FilledBox (2,2147483647)-(4,0) 150,150,150");
}

}  // namespace
}  // namespace velmora::testing

namespace velmora::testing {
namespace {

// The day sums of a two-day month; the chart at zoom z spans -8000 z to 20000 z.
TEST(TrendChartTest, TheFittingZoomIsTheSmallestThatShowsTheHighestAndLowestBalance) {
  // The days hold changes, not balances: 200000 and then -416000 leaves -216000, which needs
  // 216000 / 8000 = 27, rounded up to the even zoom 28.
  const struct {
    int32_t day1;
    int32_t day2;
    // An even number from 2 to 32766. A balance of 700,000,000 would need 35000 and is held at the
    // upper end.
    int zoom;
  } cases[] = {
      {0, 0, 2},
      {40000, 0, 2},
      {40001, 0, 4},
      {250000, 0, 14},
      {200000, 0, 10},
      {200000, -280000, 10},
      {200000, -416000, 28},
      {0, -16000, 2},
      {0, -16001, 4},
      {10000, -90000, 10},
      {640000, 0, 32},
      {700000, 0, 36},
      {0, -300000, 38},
      {800000, 0, 40},
      {2000000, 0, 100},
      {0, -2000000, 250},
      {700000000, 0, 32766},
  };
  for (const auto& c : cases) {
    DailySums sums;
    sums.daysInMonth = 2;
    sums.byDay[1] = c.day1;
    sums.byDay[2] = c.day2;
    EXPECT_EQ(FittingTrendZoom(sums), c.zoom) << c.day1 << " " << c.day2;
  }
}

}  // namespace
}  // namespace velmora::testing

namespace velmora::testing {
namespace {

TEST(TrendChartTest, BarsStartFromTheMoneyCarriedOver) {
  DailySums sums;
  sums.daysInMonth = 2;
  sums.byDay[1] = 3000;
  sums.byDay[2] = -5000;
  EXPECT_EQ(RunningBalances(sums, 100000), (std::vector<int32_t>{103000, 98000}));
  EXPECT_EQ(RunningBalances(sums, -1000), (std::vector<int32_t>{2000, -3000}));
  // The first day's balance is already beyond int32_t, so the list is empty; no balance is cut
  // down to fit.
  EXPECT_EQ(RunningBalances(sums, 3000000000), std::vector<int32_t>{});
  // The balances decide, not the start: the higher one, 103000, needs 103000 / 20000 = 5.15, so 6.
  // Below, -3002000 / -8000 = 375.25 gives 376.
  EXPECT_EQ(FittingTrendZoom(sums, 100000), 6);
  EXPECT_EQ(FittingTrendZoom(sums, 3000000), 152);
  EXPECT_EQ(FittingTrendZoom(sums, -3000000), 376);
  const std::vector<std::string> chart = Describe(TrendChart(sums, 6, 100000));
  EXPECT_EQ(chart[chart.size() - 6], "FilledBox (2,103000)-(4,0) 150,150,150");
  // After the 5000 spent the balance is still above zero, so this bar has the same colour as the
  // first.
  EXPECT_EQ(chart[chart.size() - 3], "FilledBox (4,98000)-(6,0) 150,150,150");
}

}  // namespace
}  // namespace velmora::testing

namespace velmora::testing {
namespace {

// 縮小 stops at 32 for a month that fits there, and at the month's own zoom beyond it.
TEST(TrendChartTest, ZoomingOutReachesThirtyTwoOrTheMonthsFittingZoom) {
  const struct {
    int fitting;
    int limit;
  } cases[] = {{2, 32}, {10, 32}, {32, 32}, {40, 40}, {152, 152}, {32766, 32766}};
  for (const auto& c : cases) EXPECT_EQ(TrendZoomOutLimit(c.fitting), c.limit) << c.fitting;
}

TEST(TrendChartTest, TheTicksOfAMonthOfMillionsAreLabelledInGroupedDigitsAtTheLeftEdge) {
  DailySums sums;
  sums.daysInMonth = 1;
  // No sums are set, so the only day stays at the 3,000,000 carried over. Zoom 152 holds it, with
  // its top at 152 × 20000 = 3,040,000.
  const std::vector<std::string> chart = Describe(TrendChart(sums, 152, 3000000));
  EXPECT_EQ(std::vector<std::string>(chart.begin(), chart.begin() + 3),
            (std::vector<std::string>{"Line (1,-1216000)-(2,-1216000) 0,0,0",
                                      "Point (-10.5,-1216000) 255,255,255",
                                      "Text (-10.5,-1216000) '-1,216,000 '"}));
  // The label is the third step of the fifteenth tick: 14 × 3 + 2 = 44.
  EXPECT_EQ(chart[44], "Text (-10.5,3040000) ' 3,040,000 '");
  EXPECT_EQ(chart[chart.size() - 3], "FilledBox (2,3000000)-(4,0) 150,150,150");
}

}  // namespace
}  // namespace velmora::testing
