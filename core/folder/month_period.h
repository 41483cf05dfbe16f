#pragma once

#include <compare>
#include <string>

#include "core/folder/ledger_month.h"

namespace velmora {

// The 締め日 of the household's month: 0 for 末日, the calendar month, or a day 1 to 28 on
// which each month closes. Days 29 to 31 are not offered: February has none of them in most
// years, so months would overlap or vanish.
inline constexpr int kClosingMonthEnd = 0;
inline constexpr int kLastClosingDay = 28;

// A closing day as it was stored, or 末日 for any other number.
int ValidClosingDay(int closingDay);

struct CalendarDay {
  int year = 0;
  int month = 1;
  int day = 1;

  friend auto operator<=>(const CalendarDay&, const CalendarDay&) = default;
};

// The days a month's reports take. With closing day d, the month M runs from d+1 of the month
// before M to d of M: with 24, December 2026 runs from 2026/11/25 to 2026/12/24. With 末日 it
// is the calendar month. Its entries stay in the files of the calendar months, so a period
// other than 末日 takes the days after d from the file of the month before and the days up to
// d from the month's own.
struct MonthPeriod {
  LedgerMonth month;
  CalendarDay first;
  CalendarDay last;

  // The period of the month. It starts on the month's own first day when the month before
  // ends on the closing day (March 2025 with 28) or there is none (0000/01).
  static MonthPeriod Of(LedgerMonth month, int closingDay);

  // What a window's title and heading say: "2026年12月" for the calendar month,
  // "2026年12月（11/25〜12/24）" for any other.
  std::u16string Caption() const;
};

// What a report of many months says of them: nothing for 末日, else the closing day and the
// days each month runs, "締め日 24日: 各月は前月25日から当月24日まで".
std::u16string ClosingDayText(int closingDay);

}  // namespace velmora
