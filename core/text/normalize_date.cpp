/*
 * Splits a typed date at its first two slashes, reads the parts as whole numbers and joins them
 * again with the year completed and month and day padded. A part that cannot be read makes the
 * whole result empty.
 */
#include "core/text/normalize_date.h"

#include <cstdint>
#include <limits>
#include <string>

#include "core/text/ascii_text.h"
#include "core/text/find_nth_pos.h"
#include "core/text/number_conversion.h"
#include "core/text/two_digits.h"

namespace velmora {
namespace {

bool FitsInt16(int64_t value) {
  return value >= std::numeric_limits<int16_t>::min() &&
         value <= std::numeric_limits<int16_t>::max();
}

// Two-digit years from 80 to 99 are the 1900s and those below 80 the 2000s, so every
// two-digit year becomes four digits; larger years are kept as typed.
std::optional<std::u16string> YearText(int64_t year) {
  if (year >= 100) return DecimalText(year);
  if (year >= 80) return u"19" + TwoDigits(static_cast<int16_t>(year));
  // Only a negative year can fail here, as larger ones have returned above; the test must precede
  // the narrowing cast.
  if (!FitsInt16(year)) return std::nullopt;
  return u"20" + TwoDigits(static_cast<int16_t>(year));
}

std::optional<int16_t> MonthOrDay(std::u16string_view part) {
  const std::optional<int64_t> value = ReadWholeNumber(part);
  if (!value || !FitsInt16(*value)) return std::nullopt;
  return static_cast<int16_t>(*value);
}

}  // namespace

std::optional<std::u16string> NormalizeDate(std::u16string_view entered) {
  const int16_t firstSlash = FindNthPos(entered, u"/", 1);
  const int16_t secondSlash = FindNthPos(entered, u"/", 2);
  if (firstSlash == 0 || secondSlash == 0) return std::nullopt;

  // The 1-based position of a slash is also the 0-based offset just after it. "2/10/5" gives 2 and
  // 5, so the parts are substr(0, 1), substr(2, 2) and substr(5).
  const auto first = static_cast<size_t>(firstSlash);
  const auto second = static_cast<size_t>(secondSlash);
  const std::optional<int64_t> year = ReadWholeNumber(entered.substr(0, first - 1));
  const std::optional<int16_t> month = MonthOrDay(entered.substr(first, second - first - 1));
  // A third slash stays in this part, which then does not read as a number.
  const std::optional<int16_t> day = MonthOrDay(entered.substr(second));
  if (!year || !month || !day) return std::nullopt;

  std::optional<std::u16string> date = YearText(*year);
  if (!date) return std::nullopt;
  *date += u"/" + TwoDigits(*month) + u"/" + TwoDigits(*day);
  return date;
}

}  // namespace velmora
