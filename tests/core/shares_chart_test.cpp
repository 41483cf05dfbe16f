/*
 * Checks the drawing operations made from a list of category shares. Describe turns each operation
 * into a line of text, so that one comparison covers order, coordinates and colours. Each category
 * gives seven operations, from its name to its percentage.
 */
#include "core/reports/shares_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart_description.h"

namespace velmora::testing {
namespace {

TEST(SharesChartTest, TheScaleIsAHundredAndTwentyByFifty) {
  EXPECT_EQ(kSharesChartCorners, (ChartCorners{0, 0, 120, 50}));
}

TEST(SharesChartTest, EachCategoryGetsItsNameABarOfItsShareAndThePercentage) {
  // The third member sets the row, at y = 2 * position: 1, 3 and 4 give 2, 6 and 8, and the unused
  // position 2 leaves a gap.
  const std::vector<CategoryShare> shares = {
      {u"Pay", true, 1, 75},
      {u"Food", false, 3, 100},
      {u"Rent", false, 4, -5},
  };
  // A bar runs from x 10 to 10 + percent, so 75 ends at 85 and -5 ends at 5, left of its start.
  // The white box over all 100 units must come before the coloured one, or it would cover it. The
  // percentage stands one unit beyond the bar's end.
  EXPECT_EQ(Describe(SharesChart(shares)),
            (std::vector<std::string>{"Line (0,2)-(0,2) 255,255,255",
                                      "Text (0,2) 'Pay'",
                                      "FilledBox (10,2)-(110,4) 255,255,255",
                                      "FilledBox (10,2)-(85,4) 0,0,255",
                                      "Box (10,2)-(85,4)",
                                      "Line (86,3)-(86,2) 255,255,255",
                                      "Text (86,2) '75%'",
                                      "Line (0,6)-(0,6) 255,255,255",
                                      "Text (0,6) 'Food'",
                                      "FilledBox (10,6)-(110,8) 255,255,255",
                                      "FilledBox (10,6)-(110,8) 255,0,0",
                                      "Box (10,6)-(110,8)",
                                      "Line (111,9)-(111,6) 255,255,255",
                                      "Text (111,6) '100%'",
                                      "Line (0,8)-(0,8) 255,255,255",
                                      "Text (0,8) 'Rent'",
                                      "FilledBox (10,8)-(110,10) 255,255,255",
                                      "FilledBox (10,8)-(5,10) 255,0,0",
                                      "Box (10,8)-(5,10)",
                                      "Line (6,12)-(6,8) 255,255,255",
                                      "Text (6,8) '-5%'"}));
}

TEST(SharesChartTest, NoSharesDrawNothing) { EXPECT_TRUE(SharesChart({}).empty()); }

}  // namespace
}  // namespace velmora::testing
