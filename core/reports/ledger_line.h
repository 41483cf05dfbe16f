#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "core/reports/char_prefix.h"
#include "core/text/number_conversion.h"

namespace velmora {

// A ledger line as the reports cut it, working on its CP932 bytes. The byte 0x2C is never the
// second byte of a CP932 character, so every comma byte is a comma character and the fields
// between commas are the same bytes as the fields of the decoded line.
class LedgerLine {
 public:
  explicit LedgerLine(std::string_view bytes) : bytes_(bytes), firstComma_(bytes.find(',')) {}

  // The text from position FindNthPos(line, ",", 1) + 1 on: after the first comma, or the
  // whole line when it has none.
  std::string_view AfterFirstComma() const {
    return firstComma_ == std::string_view::npos ? bytes_ : bytes_.substr(firstComma_ + 1);
  }

  // The amount text, from position FindNthPos(line, ",", 3) + 1 on. With fewer than three
  // commas that search starts over: one comma gives the text after it, none or two the whole
  // line.
  std::string_view AmountText() const {
    if (firstComma_ == std::string_view::npos) return bytes_;
    const size_t second = bytes_.find(',', firstComma_ + 1);
    if (second == std::string_view::npos) return bytes_.substr(firstComma_ + 1);
    const size_t third = bytes_.find(',', second + 1);
    return third == std::string_view::npos ? bytes_ : bytes_.substr(third + 1);
  }

  // True when the 12th character of the line is "1"; a double-byte character counts as one.
  bool TwelfthCharIsOne() const { return CharPrefix(bytes_, 12).Mid(12, 1) == u"1"; }

 private:
  std::string_view bytes_;
  size_t firstComma_;
};

// Plain digits, up to nine of them, the form of nearly every date field and amount; such a
// text reads the same by the whole-number and the amount conversion, without their general
// scan.
template <typename Char>
std::optional<int32_t> PlainDigits(std::basic_string_view<Char> text) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  int32_t value = 0;
  for (const Char c : text) {
    if (c < Char('0') || c > Char('9')) return std::nullopt;
    value = value * 10 + static_cast<int32_t>(c - Char('0'));
  }
  return value;
}

// A number written at fixed character positions, read by the whole-number conversion: blanks
// around it, a sign and a fraction are accepted and it is rounded down, so " 5" and "5 " give
// 5, while "5/" and an empty field (a line that ends sooner) are no number. Rounding down
// differs from taking the integer part only for a negative fraction such as "-4.5", which
// only the four year characters can hold.
inline std::optional<int64_t> ReadPositionalNumber(std::u16string_view field) {
  if (const std::optional<int32_t> digits = PlainDigits(field)) return *digits;
  return ReadWholeNumber(field);
}

// The amount conversion of the amount text's bytes.
inline std::optional<int32_t> ReadLineAmount(std::string_view amountText) {
  if (const std::optional<int32_t> digits = PlainDigits(amountText)) return digits;
  return ReadAmount(amountText);
}

// A kind character read as a number: true for 0 (income), false for any other digit (the
// expenditure); nothing when the text is no number.
inline std::optional<bool> IsIncomeKind(std::u16string_view kindChar) {
  const std::optional<int64_t> kind = ReadPositionalNumber(kindChar);
  if (!kind) return std::nullopt;
  return *kind == 0;
}

// Adds to a sum that must stay within the signed 32-bit range; false, with the sum unchanged,
// when it would leave it.
inline bool AddWithinRange(int32_t& sum, int64_t amount) {
  const int64_t result = static_cast<int64_t>(sum) + amount;
  if (result < std::numeric_limits<int32_t>::min() ||
      result > std::numeric_limits<int32_t>::max()) {
    return false;
  }
  sum = static_cast<int32_t>(result);
  return true;
}

}  // namespace velmora
