/*
 * Cuts bytes into lines without copying: each line is a view into the caller's bytes, and the
 * search goes on behind its break.
 */
#pragma once

#include <array>

#include "core/text/byte_window.h"

namespace velmora {

inline const char* SkipLineBreak(const char* lineEnd, const char* end) {
  if (lineEnd == end) return end;
  const bool carriageReturn = *lineEnd == '\r';
  ++lineEnd;
  // CR LF is one break, so a, CR, LF, LF, b gives "a", an empty line and "b".
  if (carriageReturn && lineEnd < end && *lineEnd == '\n') ++lineEnd;
  return lineEnd;
}

template <typename Visit>
void ForEachLine(std::string_view bytes, Visit&& visit) {
  constexpr std::array<char, 2> kBreaks = {'\r', '\n'};
  const char* cursor = bytes.data();
  const char* const end = cursor + bytes.size();
  while (cursor < end) {
    const char* const lineEnd = FindFirstOf<kBreaks>(cursor, end);
    visit(std::string_view(cursor, static_cast<size_t>(lineEnd - cursor)));
    cursor = SkipLineBreak(lineEnd, end);
  }
}

}  // namespace velmora
