/*
 * Checks the yearly chart from its scale to the finished drawing. FitScale and ScaleLabel are
 * tested alone with tables of values. The drawing tests turn ledger lines in memory into a summary
 * with SummarizeYearBytes, pass it to DrawYearlyChart, and sort the resulting operations by kind,
 * position and colour before comparing them.
 */
#include "core/reports/yearly_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/report_lines.h"

namespace velmora {
namespace {

TEST(FitScaleTest, TakesRoundStepsThatHoldEveryValue) {
  struct Case {
    int64_t smallest, largest;
    ChartScale scale;
  };
  // The range always includes zero, so 5..9 starts at 0. The expected steps are 1, 2 or 5 times a
  // power of ten, the smallest that covers the range in five steps or fewer: 250000 takes five of
  // 50000, but 251000 needs steps of 100000 and ends at 300000. Bottom and top are whole steps. An
  // empty range still gets a height, 0 to 50000.
  for (const Case& c : std::vector<Case>{
           {0, 0, {0, 50000, 10000}},
           {0, 7, {0, 8, 2}},
           {0, 250000, {0, 250000, 50000}},
           {0, 251000, {0, 300000, 100000}},
           {0, 480000, {0, 500000, 100000}},
           {-30000, 300000, {-100000, 300000, 100000}},
           {-120000, 0, {-150000, 0, 50000}},
           {0, 4800000, {0, 5000000, 1000000}},
           {0, 25769803764, {0, 30000000000, 10000000000}},
           {5, 9, {0, 10, 2}},
       }) {
    const ChartScale scale = FitScale(c.smallest, c.largest);
    EXPECT_EQ(scale.bottom, c.scale.bottom) << c.smallest << ".." << c.largest;
    EXPECT_EQ(scale.top, c.scale.top) << c.smallest << ".." << c.largest;
    EXPECT_EQ(scale.step, c.scale.step) << c.smallest << ".." << c.largest;
  }
}

TEST(ScaleLabelTest, LabelsInYenOrTenThousandYen) {
  struct Case {
    int64_t value, step;
    std::u16string_view label;
  };
  // The step, not the value, goes with the unit: steps of 1000 stay in 円, 50000 gives 万 (ten
  // thousand) and 500000000 gives 億 (a hundred million). So 1500000000 is written as 15億円.
  for (const Case& c : std::vector<Case>{{0, 50000, u"0円"},
                                         {50000, 50000, u"5万円"},
                                         {-100000, 50000, u"-10万円"},
                                         {10000000, 10000000, u"1,000万円"},
                                         {50000000, 50000000, u"5,000万円"},
                                         {1500000000, 500000000, u"15億円"},
                                         {-300000000000, 100000000000, u"-3,000億円"},
                                         {5000, 1000, u"5,000円"},
                                         {500, 100, u"500円"},
                                         {-2000, 1000, u"-2,000円"}}) {
    // Bottom and top are left at 0, since the expected labels follow from the value and the step.
    EXPECT_EQ(ScaleLabel(c.value, {0, 0, c.step}), c.label);
  }
}

std::string Describe(const ChartOp& op) {
  // Indexed by the number of ChartOp::Kind, so the names must keep the order of that enum and grow
  // with it.
  const char* kinds[] = {"Line", "FilledBox", "Text"};
  char text[160];
  // %g writes up to six significant digits and drops trailing zeros, which gives short coordinates
  // such as 88.5 and 26.
  std::snprintf(text, sizeof text, "%s (%g,%g)-(%g,%g) %d,%d,%d", kinds[static_cast<int>(op.kind)],
                op.x1, op.y1, op.x2, op.y2, op.colour.red, op.colour.green, op.colour.blue);
  return text;
}

// A year of two months, on a surface of 664 by 226 units: the plot runs from x 64 to 652
// (49 units a month) and from y 26 (the top of the scale) to 206 (its bottom).
TEST(YearlyChartTest, DrawsBarsBalanceScaleMonthsAndLegend) {
  // The entries are views and own no bytes: january and march must be named strings that live
  // until the summary is made. An entry left empty stands for a month without a file.
  std::array<std::optional<std::string_view>, 12> months;
  const std::string january =
      testing::Cp932Lines({u"2002/01/25,001,給料,300000", u"2002/01/03,101,家賃,100000"});
  const std::string march =
      testing::Cp932Lines({u"2002/03/25,001,給料,100000", u"2002/03/10,101,旅行,130000"});
  months[0] = january;
  months[2] = march;
  const YearlySummary summary =
      SummarizeYearBytes(testing::Cp932Lines({u"001,給料", u"101,支出"}), months, 2002);
  const ChartOps ops = DrawYearlyChart(summary, 664, 226);

  std::vector<std::string> scale;
  std::vector<std::u16string> labels;
  std::vector<std::string> bars;
  std::vector<std::string> balance;
  std::vector<std::u16string> monthNumbers;
  std::vector<ChartColour> monthColours;
  for (const ChartOp& op : ops) {
    // A line over the full width of the plot belongs to the scale; its labels are the texts at x
    // 4.
    if (op.kind == ChartOp::Kind::Line && op.x1 == 64 && op.x2 == 652)
      scale.push_back(Describe(op));
    if (op.kind == ChartOp::Kind::Text && op.x1 == 4) labels.push_back(op.text);
    // The legend above the plot uses the same colours, so y > 20 keeps its samples out of the bars
    // and the balance.
    if (op.kind == ChartOp::Kind::FilledBox &&
        (op.colour == kIncomeBarColour || op.colour == kExpenditureBarColour) && op.y1 > 20) {
      bars.push_back(Describe(op));
    }
    if (op.colour == kBalanceColour && op.y1 > 20) balance.push_back(Describe(op));
    if (op.kind == ChartOp::Kind::Text && op.y1 == 210) {
      monthNumbers.push_back(op.text);
      monthColours.push_back(op.colour);
    }
  }
  // Scale -100,000 to 300,000 in steps of 100,000: 45 units a step, zero at y 161.
  EXPECT_EQ(scale, (std::vector<std::string>{
                       "Line (64,206)-(652,206) 220,220,220", "Line (64,161)-(652,161) 0,0,0",
                       "Line (64,116)-(652,116) 220,220,220", "Line (64,71)-(652,71) 220,220,220",
                       "Line (64,26)-(652,26) 220,220,220"}));
  EXPECT_EQ(labels,
            (std::vector<std::u16string>{u"-10万円", u"0円", u"10万円", u"20万円", u"30万円"}));
  // Each month's two bars meet at its middle: January is 64 to 113, so they meet at 88.5. At 45
  // units for 100,000, its income of 300,000 reaches 161 - 135 = 26, and March's 130,000 of
  // expenditure reaches 161 - 58.5 = 102.5.
  EXPECT_EQ(bars, (std::vector<std::string>{"FilledBox (72.82,26)-(88.5,161) 70,130,200",
                                            "FilledBox (88.5,116)-(104.18,161) 220,90,70",
                                            "FilledBox (170.82,116)-(186.5,161) 70,130,200",
                                            "FilledBox (186.5,102.5)-(202.18,161) 220,90,70"}));
  // No line joins January and March across the February without a file; each has its point.
  EXPECT_EQ(balance, (std::vector<std::string>{"FilledBox (85.5,68)-(91.5,74) 30,120,60",
                                               "FilledBox (183.5,171.5)-(189.5,177.5) 30,120,60"}));
  EXPECT_EQ(monthNumbers, (std::vector<std::u16string>{u"1", u"2", u"3", u"4", u"5", u"6", u"7",
                                                       u"8", u"9", u"10", u"11", u"12"}));
  EXPECT_EQ(monthColours[0], kAxisColour);
  // February has no file, so its number gets a different colour from January's.
  EXPECT_EQ(monthColours[1], kMissingMonthColour);

  std::vector<std::u16string> legend;
  for (const ChartOp& op : ops) {
    if (op.kind == ChartOp::Kind::Text && op.y1 < 20) legend.push_back(op.text);
  }
  EXPECT_EQ(legend, (std::vector<std::u16string>{u"収入", u"支出", u"収支"}));
}

TEST(YearlyChartTest, JoinsNeighbouringMonthsByTheBalanceLine) {
  std::array<std::optional<std::string_view>, 12> months;
  const std::string one = testing::Cp932Lines({u"2002/01/25,001,給料,1000"});
  const std::string two = testing::Cp932Lines({u"2002/02/25,001,給料,3000"});
  months[0] = one;
  months[1] = two;
  const ChartOps ops = DrawYearlyChart(
      SummarizeYearBytes(testing::Cp932Lines({u"001,給料"}), months, 2002), 664, 226);
  std::vector<std::string> lines;
  for (const ChartOp& op : ops) {
    // The points of the balance are filled boxes and the legend lies above y 20, so this leaves
    // the joining lines alone.
    if (op.kind == ChartOp::Kind::Line && op.colour == kBalanceColour && op.y1 > 20) {
      lines.push_back(Describe(op));
    }
  }
  // Scale 0 to 3,000 in steps of 1,000: 60 units a step.
  EXPECT_EQ(lines, (std::vector<std::string>{"Line (88.5,146)-(137.5,26) 30,120,60"}));
}

}  // namespace
}  // namespace velmora
