/*
 * Fixes the exact drawing operations of the shares chart by turning each chart into lines of text
 * with Describe and comparing them. A share takes a row two units high on a scale of 120 by 50:
 * the name at the left, a white bar of full length, the coloured share with its outline on top,
 * and the percentage to the right. The order of operations matters, since later ones paint over
 * earlier ones.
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

// The third value of a share is its row, and the top of the row is twice that: row 3 starts at 6.
// Bars run from 10 to 110, one unit for each percent, so 75 ends at 85 and its figure starts at
// 86. Row 2 is left out and stays blank. The -5 gives a bar of no width but keeps its figure.
TEST(SharesChartTest, EachCategoryGetsItsNameABarOfItsShareAndThePercentage) {
  const std::vector<CategoryShare> shares = {
      {u"Pay", true, 1, 75},
      {u"Food", false, 3, 100},
      {u"Rent", false, 4, -5},
  };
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
                                      "FilledBox (10,8)-(10,10) 255,0,0",
                                      "Box (10,8)-(10,10)",
                                      "Line (11,12)-(11,8) 255,255,255",
                                      "Text (11,8) '-5%'"}));
}

// A share beyond 100% (a refund larger than its kind's other entries) or below 0% keeps its
// bar and its figure on the surface and off the name.
TEST(SharesChartTest, SharesBeyondTheirRangeStopAtTheBarsEdges) {
  // Only the bar is limited: 250 stops at 110 and -150 at 10, while the texts still show the true
  // figures.
  const std::vector<CategoryShare> shares = {{u"Food", false, 0, 250}, {u"Back", false, 1, -150}};
  EXPECT_EQ(Describe(SharesChart(shares, {4, 8})),
            (std::vector<std::string>{
                "Line (0,0)-(0,0) 255,255,255", "Text (0,0) 'Food'",
                "FilledBox (10,0)-(110,2) 255,255,255", "FilledBox (10,0)-(110,2) 255,0,0",
                "Box (10,0)-(110,2)", "Line (111,0)-(111,0) 255,255,255", "Text (111,0) '250%'",
                "Line (0,2)-(0,2) 255,255,255", "Text (0,2) 'Back'",
                "FilledBox (10,2)-(110,4) 255,255,255", "FilledBox (10,2)-(10,4) 255,0,0",
                "Box (10,2)-(10,4)", "Line (11,3)-(11,2) 255,255,255", "Text (11,2) '-150%'"}));
}

// The first width is that of the widest name and moves the bar's left edge; the second is that of
// the widest figure and moves its right edge.
struct RoomCase {
  const char* what;
  SharesTextWidths widths;
  const char* fullBar;  // the outline of a 100% bar
  const char* figureLine;
};

// The bars start right of the widest name and end where the widest figure still fits.
TEST(SharesChartTest, TheBarsMakeRoomForTheNamesAndFigures) {
  // A name of 29 puts the bar at 30, one unit further on. A name of 80 is held at 60, half the
  // scale. A figure of 14 has to start at 120 - 14 = 106, so the bar ends at 105. Short texts
  // leave the edges at 10 and 110.
  const RoomCase cases[] = {
      {"short texts", {6, 5}, "Box (10,0)-(110,2)", "Line (111,0)-(111,0) 255,255,255"},
      {"a long name", {29, 5}, "Box (30,0)-(110,2)", "Line (111,0)-(111,0) 255,255,255"},
      {"a name wider than half", {80, 5}, "Box (60,0)-(110,2)", "Line (111,0)-(111,0) 255,255,255"},
      {"a wide figure", {6, 14}, "Box (10,0)-(105,2)", "Line (106,0)-(106,0) 255,255,255"},
  };
  for (const RoomCase& room : cases) {
    const std::vector<std::string> ops =
        Describe(SharesChart({{u"Food", false, 0, 100}}, room.widths));
    // The count is asserted first because the next checks index into the list: entry 4 is the
    // outline and entry 5 the line before the figure.
    ASSERT_EQ(ops.size(), 7u) << room.what;
    EXPECT_EQ(ops[4], room.fullBar) << room.what;
    EXPECT_EQ(ops[5], room.figureLine) << room.what;
  }
}

TEST(SharesChartTest, NoSharesDrawNothing) { EXPECT_TRUE(SharesChart({}).empty()); }

}  // namespace
}  // namespace velmora::testing
