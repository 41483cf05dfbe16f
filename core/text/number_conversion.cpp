#include "core/text/number_conversion.h"

#include <limits>
#include <string_view>

#include "core/text/ascii_text.h"

namespace velmora {
namespace {

// A decimal number read exactly from its digits, before it is rounded to a whole number.
struct DecimalParts {
  bool negative = false;
  uint64_t integer = 0;        // the digits before the point
  int firstFraction = 0;       // the first digit after the point, 0 when there is none
  bool laterFraction = false;  // a digit other than 0 somewhere after the first fraction digit
};

template <typename Char>
bool IsDigit(Char c) {
  return c >= Char('0') && c <= Char('9');
}

// Reads blanks, an optional sign, the integer digits (with "," between digits when
// `grouping` is set), an optional point with fraction digits, and blanks. At least one digit
// is needed. Gives nothing for anything else, and for an integer part beyond 64 bits, which
// no caller can represent.
template <typename Char>
std::optional<DecimalParts> ScanDecimal(std::basic_string_view<Char> text, bool grouping) {
  const Char* cursor = text.data();
  const Char* end = cursor + text.size();
  while (cursor < end && IsBlank(*cursor)) ++cursor;
  while (end > cursor && IsBlank(end[-1])) --end;

  DecimalParts parts;
  if (cursor < end && (*cursor == Char('+') || *cursor == Char('-'))) {
    parts.negative = *cursor == Char('-');
    ++cursor;
  }
  bool anyDigit = false;
  while (cursor < end) {
    if (IsDigit(*cursor)) {
      const uint64_t digit = static_cast<uint64_t>(*cursor - Char('0'));
      if (parts.integer > (std::numeric_limits<uint64_t>::max() - digit) / 10) return std::nullopt;
      parts.integer = parts.integer * 10 + digit;
      anyDigit = true;
      ++cursor;
    } else if (grouping && *cursor == Char(',') && anyDigit && cursor + 1 < end &&
               IsDigit(cursor[1])) {
      ++cursor;
    } else {
      break;
    }
  }
  if (cursor < end && *cursor == Char('.')) {
    ++cursor;
    if (cursor < end && IsDigit(*cursor)) {
      parts.firstFraction = static_cast<int>(*cursor - Char('0'));
      anyDigit = true;
      ++cursor;
    }
    while (cursor < end && IsDigit(*cursor)) {
      parts.laterFraction = parts.laterFraction || *cursor != Char('0');
      ++cursor;
    }
  }
  if (!anyDigit || cursor != end) return std::nullopt;
  return parts;
}

// Applies the sign to a magnitude and checks that the result fits in Int.
template <typename Int>
std::optional<Int> Signed(bool negative, uint64_t magnitude) {
  constexpr uint64_t kMax = static_cast<uint64_t>(std::numeric_limits<Int>::max());
  if (!negative) {
    if (magnitude > kMax) return std::nullopt;
    return static_cast<Int>(magnitude);
  }
  if (magnitude > kMax + 1) return std::nullopt;
  if (magnitude == kMax + 1) return std::numeric_limits<Int>::min();
  return -static_cast<Int>(magnitude);
}

template <typename Char>
std::optional<int32_t> ReadAmountOf(std::basic_string_view<Char> text) {
  const std::optional<DecimalParts> parts = ScanDecimal(text, true);
  if (!parts) return std::nullopt;
  // Half to the even neighbour: the magnitude rounds the same way for either sign.
  uint64_t magnitude = parts->integer;
  const bool roundUp = parts->firstFraction > 5 ||
                       (parts->firstFraction == 5 && (parts->laterFraction || magnitude % 2 == 1));
  if (roundUp) {
    if (magnitude == std::numeric_limits<uint64_t>::max()) return std::nullopt;
    ++magnitude;
  }
  return Signed<int32_t>(parts->negative, magnitude);
}

template <typename Char>
std::optional<int64_t> ReadWholeNumberOf(std::basic_string_view<Char> text) {
  const std::optional<DecimalParts> parts = ScanDecimal(text, false);
  if (!parts) return std::nullopt;
  // Rounding down moves a negative number with a fraction one further from zero.
  uint64_t magnitude = parts->integer;
  if (parts->negative && (parts->firstFraction != 0 || parts->laterFraction)) {
    if (magnitude == std::numeric_limits<uint64_t>::max()) return std::nullopt;
    ++magnitude;
  }
  return Signed<int64_t>(parts->negative, magnitude);
}

}  // namespace

std::optional<int64_t> ReadWholeNumber(std::u16string_view text) { return ReadWholeNumberOf(text); }

std::optional<int64_t> ReadWholeNumber(std::string_view cp932Bytes) {
  return ReadWholeNumberOf(cp932Bytes);
}

std::optional<int32_t> ReadAmount(std::u16string_view text) { return ReadAmountOf(text); }

std::optional<int32_t> ReadAmount(std::string_view cp932Bytes) { return ReadAmountOf(cp932Bytes); }

}  // namespace velmora
