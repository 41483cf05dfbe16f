/*
 * Trims, compares and converts text in which only ASCII digits, letters and blanks matter. The
 * UTF-16 and byte overloads of a function forward to one shared template, so both widths follow
 * the same rules.
 */
#include "core/text/ascii_text.h"

namespace velmora {
namespace {

template <typename Char>
std::basic_string_view<Char> TrimBlanksOf(std::basic_string_view<Char> text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

template <typename Char>
bool EqualsIgnoringAsciiCaseOf(std::basic_string_view<Char> a, std::basic_string_view<Char> b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // Equal characters pass on the first test, so folding is done only where the two differ.
    if (a[i] != b[i] && FoldAsciiCase(a[i]) != FoldAsciiCase(b[i])) return false;
  }
  return true;
}

}  // namespace

std::u16string_view TrimBlanks(std::u16string_view text) { return TrimBlanksOf(text); }

std::string_view TrimBlanks(std::string_view text) { return TrimBlanksOf(text); }

bool EqualsIgnoringAsciiCase(std::u16string_view a, std::u16string_view b) {
  return EqualsIgnoringAsciiCaseOf(a, b);
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return EqualsIgnoringAsciiCaseOf(a, b);
}

std::optional<int32_t> ReadPlainDigits(std::u16string_view text, size_t most) {
  // With `most` no greater than 9 the value stays at or below 999999999, so the multiplication
  // below cannot overflow int32_t.
  if (text.empty() || text.size() > most) return std::nullopt;
  int32_t value = 0;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + (c - u'0');
  }
  return value;
}

std::u16string DecimalText(int64_t value) {
  const std::string digits = std::to_string(value);
  // Digits and the minus sign are ASCII, so widening each char gives the same character in UTF-16.
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace velmora
