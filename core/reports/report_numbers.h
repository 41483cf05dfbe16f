#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "core/encoding/char_prefix.h"
#include "core/ledger/ledger_line.h"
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

// The day: characters 9 and 10 of the line, read straight from the bytes when the ten
// characters of the date are single-byte ones, as on nearly every line.
inline int64_t ReadLineDay(std::string_view line) {
  if (CharPrefix::StartsWithAscii(line, 10)) {
    const auto tens = static_cast<uint32_t>(static_cast<unsigned char>(line[8]) - '0');
    const auto ones = static_cast<uint32_t>(static_cast<unsigned char>(line[9]) - '0');
    if (tens <= 9 && ones <= 9) return tens * 10 + ones;
  }
  return ReadPositionalNumber(CharPrefix(line, 10).Mid(9, 2));
}

// One to eight plain digits at the end of a line of at least eight bytes, read from the
// line's last eight bytes at once instead of digit by digit; -1 for any other text.
inline int32_t TrailingPlainDigits(std::string_view line, size_t count) {
  if (count - 1 >= 8 || line.size() < 8) return -1;
  uint64_t bytes = 0;
  std::memcpy(&bytes, line.data() + line.size() - 8, 8);
  // The bytes before the digits become leading zeros (the first byte is the lowest).
  const uint64_t before = count == 8 ? 0 : ~uint64_t{0} >> (8 * count);
  bytes = (bytes & ~before) | (0x3030303030303030u & before);
  const bool digits =
      ((bytes & 0xF0F0F0F0F0F0F0F0u) |
       (((bytes + 0x0606060606060606u) & 0xF0F0F0F0F0F0F0F0u) >> 4)) == 0x3333333333333333u;
  if (!digits) return -1;
  // Pairs, then fours, then all eight digits, each step by one multiplication.
  uint64_t value = ((bytes & 0x0F0F0F0F0F0F0F0Fu) * 2561) >> 8;
  value = ((value & 0x00FF00FF00FF00FFu) * 6553601) >> 16;
  return static_cast<int32_t>(((value & 0x0000FFFF0000FFFFu) * 42949672960001u) >> 32);
}

// The amount conversion of the line's amount text: a signed 32-bit number, or kNoNumber.
inline int64_t ReadLineAmount(const LedgerLine& line) {
  const std::string_view amountText = line.AmountText();
  if (const int32_t digits = TrailingPlainDigits(line.Bytes(), amountText.size()); digits >= 0) {
    return digits;
  }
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
