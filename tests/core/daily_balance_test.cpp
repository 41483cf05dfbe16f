#include "core/reports/daily_balance.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/report_lines.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

using testing::Cp932Lines;
using testing::ReportFixture;

TEST(DaysInMonthTest, FollowsTheGregorianLeapRuleAndGives31OutsideTheYear) {
  struct Case {
    int16_t year;
    int16_t month;
    int days;
  };
  const Case cases[] = {
      {2004, 2, 29}, {2000, 2, 29},  {2003, 2, 28},  {1900, 2, 28},  {2100, 2, 28},
      {2002, 4, 30}, {2002, 6, 30},  {2002, 9, 30},  {2002, 11, 30}, {2002, 1, 31},
      {2002, 3, 31}, {2002, 12, 31}, {2002, 13, 31}, {2002, 0, 31},  {2002, -2, 31},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DaysInMonth(c.year, c.month), c.days) << c.year << "/" << c.month;
  }
}

TEST(FormatChartLabelTest, PutsASignOrBlankBeforeAndABlankAfterTheDigits) {
  EXPECT_EQ(FormatChartLabel(200000), u" 200000 ");
  EXPECT_EQ(FormatChartLabel(-80000), u"-80000 ");
  EXPECT_EQ(FormatChartLabel(7), u" 7 ");
  EXPECT_EQ(FormatChartLabel(0), u" 0 ");
  EXPECT_EQ(FormatChartLabel(-640000), u"-640000 ");
}

TEST(ReadDailySumsTest, SumsARealisticMonthByDay) {
  const std::optional<DailySums> sums = ReadDailySums(ReportFixture("october.vlm"));
  ASSERT_TRUE(sums);
  EXPECT_EQ(sums->daysInMonth, 31);
  std::array<int32_t, 32> expected{};
  expected[0] = -999;  // the line dated day 00 is summed, though never drawn
  expected[1] = 250000;
  expected[3] = -3480;
  expected[5] = -12850;
  expected[10] = 1000;
  expected[15] = -1500;
  expected[31] = -4200;
  EXPECT_EQ(sums->byDay, expected);

  const std::vector<int32_t> balances = RunningBalances(*sums);
  ASSERT_EQ(balances.size(), 31u);
  EXPECT_EQ(balances[0], 250000);
  EXPECT_EQ(balances[2], 246520);
  EXPECT_EQ(balances[4], 233670);
  EXPECT_EQ(balances[30], 228970);
}

TEST(ReadDailySumsTest, GivesNothingForAMissingOrEmptyFile) {
  testing::TempFolder folder;
  EXPECT_FALSE(ReadDailySums(folder / "none.vlm"));
  EXPECT_FALSE(DailySumsFromBytes(""));
}

// Day sums of the lines as a map of the days that are not zero; nothing when the reading fails.
std::optional<std::map<int, int32_t>> DaySums(std::initializer_list<std::u16string_view> lines) {
  const std::optional<DailySums> sums = DailySumsFromBytes(Cp932Lines(lines));
  if (!sums) return std::nullopt;
  std::map<int, int32_t> days;
  for (int day = 0; day < 32; ++day) {
    if (sums->byDay[static_cast<size_t>(day)] != 0)
      days[day] = sums->byDay[static_cast<size_t>(day)];
  }
  return days;
}

using Days = std::map<int, int32_t>;

TEST(ReadDailySumsTest, ReadsDayKindAndAmountOfEveryLine) {
  EXPECT_EQ(DaySums({u"2002/10/05,001,給料,1000", u"2002/10/05,101,食費,300"}), (Days{{5, 700}}));
  // Any kind digit other than 0 is an expenditure; a blank around the day is accepted.
  EXPECT_EQ(DaySums({u"2002/10/ 5,501,x,5", u"2002/10/6 ,001,x,1,500"}),
            (Days{{5, -5}, {6, 1500}}));
  // Day 00 and days past the month's end are summed by their number.
  EXPECT_EQ(DaySums({u"2002/11/00,001,x,1", u"2002/11/31,101,x,2"}), (Days{{0, 1}, {31, -2}}));
  // The kind is the character after the first comma, and one comma gives the amount after it.
  EXPECT_EQ(DaySums({u"2002/10/05,500"}), (Days{{5, -500}}));
  EXPECT_EQ(DaySums({u"2002/10/05,07"}), (Days{{5, 7}}));
  EXPECT_EQ(DaySums({u"2002/10/05,001,x,12.5", u"2002/10/06,001,x,13.5"}),
            (Days{{5, 12}, {6, 14}}));
}

TEST(ReadDailySumsTest, TakesTheMonthFromTheFirstLineOnly) {
  struct Case {
    std::u16string first;
    int days;
  };
  const Case cases[] = {
      {u"2004/02/01,001,x,1", 29}, {u"2000/02/01,001,x,1", 29}, {u"2003/02/01,001,x,1", 28},
      {u"1900/02/01,001,x,1", 28}, {u"2002/04/01,001,x,1", 30}, {u"2002/13/01,001,x,1", 31},
      {u"2004/ 2/01,001,x,1", 29},
  };
  for (const Case& c : cases) {
    const std::optional<DailySums> sums =
        DailySumsFromBytes(Cp932Lines({c.first, u"2004/03/31,101,y,1"}));
    ASSERT_TRUE(sums) << ::testing::PrintToString(c.first);
    EXPECT_EQ(sums->daysInMonth, c.days) << ::testing::PrintToString(c.first);
    EXPECT_EQ(sums->byDay[31], -1);
  }
}

TEST(ReadDailySumsTest, GivesNothingForALineThatDoesNotRead) {
  const std::u16string_view lines[] = {
      u"abcd/10/05,001,x,1",           // year no number
      u"2002/ab/05,001,x,1",           // month no number
      u"2002/10/5,001,x,7",            // a nine-character date: the day is "5,"
      u"2002/10/32,001,x,1",           // beyond day 31
      u"2002/10/-1,001,x,1",           // below day 0
      u"2002/10",                      // too short for a day
      u"2002/10/05,a01,x,1",           // kind no digit
      u"2002/10/05,",                  // no kind at all
      u"2002/10/05,001,a,b,500",       // a comma in the description moves the amount
      u"2002/10/05,101,x,-2147483648"  // the expenditure turned into income leaves the range
  };
  for (std::u16string_view line : lines) {
    EXPECT_FALSE(DailySumsFromBytes(Cp932Lines({line})))
        << ::testing::PrintToString(std::u16string(line));
  }
  EXPECT_FALSE(
      DailySumsFromBytes(Cp932Lines({u"2002/10/05,001,x,2147483647", u"2002/10/05,001,x,1"})));
}

TEST(RunningBalancesTest, RunsOverTheDaysOfTheMonthOnly) {
  DailySums sums;
  sums.daysInMonth = 30;
  sums.byDay[0] = 1000;
  sums.byDay[1] = 5;
  sums.byDay[2] = -6;
  sums.byDay[3] = 1;
  sums.byDay[31] = 1000;
  const std::vector<int32_t> balances = RunningBalances(sums);
  ASSERT_EQ(balances.size(), 30u);
  EXPECT_EQ(balances[0], 5);
  EXPECT_EQ(balances[1], -1);
  EXPECT_EQ(balances[2], 0);
  EXPECT_EQ(balances[29], 0);
}

TEST(RunningBalancesTest, EndsBeforeTheDayWhoseBalanceLeavesTheRange) {
  DailySums sums;
  sums.daysInMonth = 31;
  sums.byDay[1] = std::numeric_limits<int32_t>::max();
  sums.byDay[2] = 0;
  sums.byDay[3] = 1;
  EXPECT_EQ(RunningBalances(sums), (std::vector<int32_t>{std::numeric_limits<int32_t>::max(),
                                                         std::numeric_limits<int32_t>::max()}));
  sums.byDay[1] = std::numeric_limits<int32_t>::min();
  sums.byDay[3] = -1;
  EXPECT_EQ(RunningBalances(sums).size(), 2u);
}

}  // namespace
}  // namespace velmora
