/*
 * Breaks a text into lines greedily: each line grows by one character at a time, and the whole
 * piece is measured again until the next character would pass the width. The lines are adjoining
 * pieces of the text, blanks included, so joined together they give it back.
 */
#include "core/print/wrap_text.h"

namespace velmora {
namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\u3000'; }

// A surrogate pair is one character.
size_t NextCharacter(std::u16string_view text, size_t at) {
  const bool pair = at + 1 < text.size() && text[at] >= 0xD800 && text[at] <= 0xDBFF &&
                    text[at + 1] >= 0xDC00 && text[at + 1] <= 0xDFFF;
  return at + (pair ? 2 : 1);
}

}  // namespace

std::vector<std::u16string> WrapText(std::u16string_view text, double width, TextStyle style,
                                     const TextMeasure& measure) {
  if (measure.Width(text, style) <= width) return {std::u16string(text)};
  std::vector<std::u16string> lines;
  size_t start = 0;
  while (start < text.size()) {
    // Taken unmeasured, so that even a column narrower than one character moves on.
    size_t end = NextCharacter(text, start);
    size_t afterBlank = 0;
    while (end < text.size()) {
      const size_t next = NextCharacter(text, end);
      if (measure.Width(text.substr(start, next - start), style) > width) break;
      if (IsBlank(text[end])) afterBlank = next;
      end = next;
    }
    // "ab cde" with room for five characters stops before "e" and steps back to give "ab " and
    // "cde".
    const bool splitsWord = end < text.size() && !IsBlank(text[end]) && text[end] < 0x80 &&
                            text[end - 1] < 0x80 && !IsBlank(text[end - 1]);
    if (splitsWord && afterBlank > start) end = afterBlank;
    lines.emplace_back(text.substr(start, end - start));
    start = end;
  }
  return lines;
}

}  // namespace velmora
