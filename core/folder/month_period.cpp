#include "core/folder/month_period.h"

#include <cstdint>

#include "core/reports/daily_balance.h"
#include "core/text/ascii_text.h"

namespace velmora {
namespace {

int LastDayOf(LedgerMonth month) {
  // The year has four digits and the month two, well within 16 bits.
  return DaysInMonth(static_cast<int16_t>(month.year), static_cast<int16_t>(month.month));
}

// "11/25": the month and day as a window shows them, without leading zeros.
std::u16string MonthAndDay(const CalendarDay& day) {
  return DecimalText(day.month) + u"/" + DecimalText(day.day);
}

}  // namespace

int ValidClosingDay(int closingDay) {
  return closingDay >= 1 && closingDay <= kLastClosingDay ? closingDay : kClosingMonthEnd;
}

MonthPeriod MonthPeriod::Of(LedgerMonth month, int closingDay) {
  const int closing = ValidClosingDay(closingDay);
  MonthPeriod period{month, {month.year, month.month, 1}, {month.year, month.month, 0}};
  if (closing == kClosingMonthEnd) {
    period.last.day = LastDayOf(month);
    return period;
  }
  period.last.day = closing;
  // After a February shorter than the closing day, the month starts on its own first day.
  const std::optional<LedgerMonth> before = month.Previous();
  if (before && closing < LastDayOf(*before)) {
    period.first = {before->year, before->month, closing + 1};
  }
  return period;
}

std::u16string MonthPeriod::Caption() const {
  std::u16string caption = DecimalText(month.year) + u"年" + DecimalText(month.month) + u"月";
  if (first.day == 1 && last.day == LastDayOf(month)) return caption;
  return caption + u"（" + MonthAndDay(first) + u"〜" + MonthAndDay(last) + u"）";
}

std::u16string ClosingDayText(int closingDay) {
  const int closing = ValidClosingDay(closingDay);
  if (closing == kClosingMonthEnd) return {};
  return u"締め日 " + DecimalText(closing) + u"日: 各月は前月" + DecimalText(closing + 1) +
         u"日から当月" + DecimalText(closing) + u"日まで";
}

}  // namespace velmora
