#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/text/number_conversion.h"

namespace velmora {

// How the reports read the numbers of a ledger line: the date's parts and the kind digit at
// fixed character positions, and the amount text.

// Plain digits, up to nine of them, the form of nearly every date field and amount; such a
// text reads the same by the whole-number and the amount conversion, without their general
// scan. -1 for any other text: a plain number that a million lines read is handed on in a
// register, not as an optional the caller takes apart.
template <typename Char>
int32_t PlainDigits(std::basic_string_view<Char> text) {
  if (text.empty() || text.size() > 9) return -1;
  int32_t value = 0;
  for (const Char c : text) {
    if (c < Char('0') || c > Char('9')) return -1;
    value = value * 10 + static_cast<int32_t>(c - Char('0'));
  }
  return value;
}

// What the readers below give for a text that is no number: they return plain numbers, not
// optionals, since each of a million lines asks them and an optional taken apart through
// memory costs more than the reading itself. No field of the reads holds a number this low.
inline constexpr int64_t kNoNumber = INT64_MIN;

// A number written at fixed character positions (at most four characters), read by the
// whole-number conversion: blanks around it, a sign and a fraction are accepted and it is
// rounded down, so " 5" and "5 " give 5, while "5/" and an empty field (a line that ends
// sooner) are no number. Rounding down differs from taking the integer part only for a
// negative fraction such as "-4.5", which only the four year characters can hold.
inline int64_t ReadPositionalNumber(std::u16string_view field) {
  if (const int32_t digits = PlainDigits(field); digits >= 0) return digits;
  return ReadWholeNumber(field).value_or(kNoNumber);
}

// The amount conversion of the amount text's bytes: a signed 32-bit number, or kNoNumber.
inline int64_t ReadLineAmount(std::string_view amountText) {
  if (const int32_t digits = PlainDigits(amountText); digits >= 0) return digits;
  const std::optional<int32_t> amount = ReadAmount(amountText);
  return amount ? *amount : kNoNumber;
}

enum class Kind : int8_t { NoNumber, Income, Expenditure };

// A kind character read as a number: income for 0, the expenditure for any other number.
inline Kind KindOf(std::u16string_view kindChar) {
  const int64_t kind = ReadPositionalNumber(kindChar);
  if (kind == kNoNumber) return Kind::NoNumber;
  return kind == 0 ? Kind::Income : Kind::Expenditure;
}

}  // namespace velmora
