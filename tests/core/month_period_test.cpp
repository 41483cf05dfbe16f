/*
 * Checks which days belong to a ledger month for a given closing day, and the Japanese caption and
 * explanation made from it. A closing day of 1 to 28 ends the month on that day, and the month
 * starts the day after the previous closing; the other values tried give the calendar month. The
 * date tests go through ExpectPeriods.
 */
#include "core/folder/month_period.h"

#include <gtest/gtest.h>

#include <string>

#include "core/encoding/utf8.h"

namespace velmora {
namespace {

// Both ends belong to the period: December 2026 closing on 24 runs from 11/25 to 12/24.
struct PeriodCase {
  LedgerMonth month;
  int closingDay;
  CalendarDay first;
  CalendarDay last;
};

void ExpectPeriods(const std::vector<PeriodCase>& cases) {
  for (const PeriodCase& c : cases) {
    const MonthPeriod period = MonthPeriod::Of(c.month, c.closingDay);
    const std::string name = std::to_string(c.month.year) + "/" + std::to_string(c.month.month) +
                             " closing " + std::to_string(c.closingDay);
    EXPECT_EQ(period.month, c.month) << name;
    EXPECT_EQ(period.first, c.first) << name;
    EXPECT_EQ(period.last, c.last) << name;
  }
}

TEST(MonthPeriodTest, TheCalendarMonthForTheMonthEnd) {
  ExpectPeriods({
      {{2026, 12}, 0, {2026, 12, 1}, {2026, 12, 31}},
      {{2026, 11}, 0, {2026, 11, 1}, {2026, 11, 30}},
      {{2024, 2}, 0, {2024, 2, 1}, {2024, 2, 29}},
      {{2025, 2}, 0, {2025, 2, 1}, {2025, 2, 28}},
      {{2000, 2}, 0, {2000, 2, 1}, {2000, 2, 29}},
      {{2100, 2}, 0, {2100, 2, 1}, {2100, 2, 28}},
      // Days 29 to 31 are no closing day; a stored one reads as 末日.
      {{2026, 12}, 29, {2026, 12, 1}, {2026, 12, 31}},
      {{2026, 12}, 31, {2026, 12, 1}, {2026, 12, 31}},
      {{2026, 12}, -1, {2026, 12, 1}, {2026, 12, 31}},
  });
}

TEST(MonthPeriodTest, EveryClosingDayRunsFromTheDayAfterItInTheMonthBefore) {
  // d + 1 reaches 29 at most, a day that the earlier months used here all have, February 2024
  // being a leap one.
  for (int d = 1; d <= 28; ++d) {
    ExpectPeriods({
        {{2026, 12}, d, {2026, 11, d + 1}, {2026, 12, d}},
        // Over the turn of the year.
        {{2027, 1}, d, {2026, 12, d + 1}, {2027, 1, d}},
        // After a 31-day month and after a leap February.
        {{2026, 8}, d, {2026, 7, d + 1}, {2026, 8, d}},
        {{2024, 3}, d, {2024, 2, d + 1}, {2024, 3, d}},
    });
  }
}

TEST(MonthPeriodTest, ClosingOnTheTwentyEighthInLeapAndCommonYears) {
  ExpectPeriods({
      {{2024, 2}, 28, {2024, 1, 29}, {2024, 2, 28}},
      {{2024, 3}, 28, {2024, 2, 29}, {2024, 3, 28}},
      {{2025, 2}, 28, {2025, 1, 29}, {2025, 2, 28}},
      // February 2025 ends on the closing day: March starts on its own first.
      {{2025, 3}, 28, {2025, 3, 1}, {2025, 3, 28}},
      {{2025, 3}, 27, {2025, 2, 28}, {2025, 3, 27}},
      // The first month there is has none before it.
      {{0, 1}, 24, {0, 1, 1}, {0, 1, 24}},
  });
}

TEST(MonthPeriodTest, TheCaptionNamesTheMonthAndItsDays) {
  // With closing day 0 the caption is the month alone. March 2025 closing on 28 shows 3/1, the
  // first day as worked out by Of, since that February has no 29th.
  const struct {
    LedgerMonth month;
    int closingDay;
    const char* caption;
  } cases[] = {
      {{2026, 12}, 0, "2026年12月"},
      {{2026, 12}, 24, "2026年12月（11/25〜12/24）"},
      {{2027, 1}, 5, "2027年1月（12/6〜1/5）"},
      {{2025, 3}, 28, "2025年3月（3/1〜3/28）"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EncodeUtf8(MonthPeriod::Of(c.month, c.closingDay).Caption()), c.caption);
  }
}

TEST(MonthPeriodTest, TheClosingDayTextSaysWhenEachMonthRuns) {
  const struct {
    // 31 counts as the month end and, like 0, gives no text. The text states the general rule from
    // the closing day alone, so 28 names the 29th of the month before without regard to February.
    int closingDay;
    const char* text;
  } cases[] = {
      {0, ""},
      {31, ""},
      {24, "締め日 24日: 各月は前月25日から当月24日まで"},
      {1, "締め日 1日: 各月は前月2日から当月1日まで"},
      {28, "締め日 28日: 各月は前月29日から当月28日まで"},
  };
  for (const auto& c : cases) EXPECT_EQ(EncodeUtf8(ClosingDayText(c.closingDay)), c.text);
}

}  // namespace
}  // namespace velmora
