#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The blanks that may stand around a number or a name in the program's files and fields.
template <typename Char>
constexpr bool IsBlank(Char c) {
  return c == Char(' ') || c == Char('\t');
}

// The character, or its small letter when it is an ASCII capital.
template <typename Char>
constexpr Char FoldAsciiCase(Char c) {
  // One comparison: a character below 'A' wraps round to a large distance.
  const uint32_t fromCapitalA = static_cast<uint32_t>(c) - uint32_t{'A'};
  return fromCapitalA < 26 ? static_cast<Char>(c - Char('A') + Char('a')) : c;
}

// The text without the blanks at its start and end. The bytes of a CP932 text take the same
// cut as its characters: a blank's byte never occurs inside a two-byte character.
std::u16string_view TrimBlanks(std::u16string_view text);
std::string_view TrimBlanks(std::string_view text);

// True when the texts are equal once ASCII letters are taken without regard to case. CP932
// bytes compare as their characters do: a byte beyond ASCII equals only itself.
bool EqualsIgnoringAsciiCase(std::u16string_view a, std::u16string_view b);
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

// The number of a text of one to `most` ASCII digits and nothing else (no blank, no sign);
// `most` is at most 9.
std::optional<int32_t> ReadPlainDigits(std::u16string_view text, size_t most);

// The decimal text of a number: no blank, no plus sign, a minus sign when negative.
std::u16string DecimalText(int64_t value);

}  // namespace velmora
