/*
 * Turns what the user types into a month or a balance, and places a calendar day in the month
 * whose closing day covers it. Both readers first bring digits and signs to ASCII, so the checks
 * after that need only one form.
 */
#include "core/balance/balance_input.h"

#include <string>

#include "core/text/number_conversion.h"
#include "core/text/typed_forms.h"

namespace velmora {
namespace {

// The limit of four digits keeps the value far from overflowing, and signs or spaces are refused
// rather than skipped.
std::optional<int> Digits(std::u16string_view text) {
  if (text.empty() || text.size() > 4) return std::nullopt;
  int value = 0;
  for (const char16_t c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + (c - u'0');
  }
  return value;
}

}  // namespace

std::optional<LedgerMonth> ReadMonthInput(std::u16string_view text) {
  const std::u16string ascii = ToAsciiDigitsAndSigns(text);
  const std::u16string_view typed = ascii;
  const size_t slash = typed.find(u'/');
  // Without a slash only six characters give a month: "202612" splits into "2026" and "12", while
  // "20261" leaves the month empty, which Digits refuses.
  const std::u16string_view year =
      slash == std::u16string_view::npos ? typed.substr(0, 4) : typed.substr(0, slash);
  const std::u16string_view month = slash == std::u16string_view::npos
                                        ? (typed.size() == 6 ? typed.substr(4) : u"")
                                        : typed.substr(slash + 1);
  const std::optional<int> y = year.size() == 4 ? Digits(year) : std::nullopt;
  const std::optional<int> m = month.size() <= 2 ? Digits(month) : std::nullopt;
  if (!y || !m || *m < 1 || *m > kMonthsInYear) return std::nullopt;
  return LedgerMonth{*y, *m};
}

std::optional<int64_t> ReadBalanceInput(std::u16string_view text) {
  const std::optional<int32_t> amount = ReadAmount(ToAsciiDigitsAndSigns(text));
  if (!amount) return std::nullopt;
  return *amount;
}

LedgerMonth MonthOfDay(const CalendarDay& day, int closingDay) {
  const LedgerMonth month{day.year, day.month};
  const int closing = ValidClosingDay(closingDay);
  // The closing day itself still belongs to its month: with 24, the 24th stays and the 25th moves
  // on. A month without a next one keeps the day.
  if (closing == kClosingMonthEnd || day.day <= closing) return month;
  return month.Next().value_or(month);
}

}  // namespace velmora
