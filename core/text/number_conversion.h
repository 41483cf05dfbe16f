#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace velmora {

// The whole-number conversion: a decimal number with optional blanks around it, a sign and a
// fraction, rounded down (2002.9 -> 2002, -1.5 -> -2). Gives nothing for text that is no
// number or lies outside the 64-bit range. No digit grouping and no exponent.
// The byte form reads CP932 text, whose digits, signs, blanks and point are plain ASCII.
std::optional<int64_t> ReadWholeNumber(std::u16string_view text);
std::optional<int64_t> ReadWholeNumber(std::string_view cp932Bytes);

// The amount conversion that the reports use: blanks around, a leading sign, "," digit-group
// separators and a fraction rounded half to even (12.5 -> 12, 13.5 -> 14), exactly from its
// decimal digits. A "," must stand between two digits of the integer part ("1,000" and
// "12,34"; not "1,", ",5" or "1,,0"); no exponent. Gives nothing for empty text, text that is
// no number, or a result outside the signed 32-bit range.
// The byte form reads CP932 text, whose digits, signs, blanks and commas are plain ASCII.
std::optional<int32_t> ReadAmount(std::u16string_view text);
std::optional<int32_t> ReadAmount(std::string_view cp932Bytes);

}  // namespace velmora
