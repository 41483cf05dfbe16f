#pragma once

#include <cstdint>
#include <cstring>

namespace velmora {
namespace line_file_detail {

// The first CR or LF at or after `cursor`, or `end`. Lines are short and files long, so the
// scan tests eight bytes at a time for either byte before it looks at single bytes.
inline const char* FindLineBreak(const char* cursor, const char* end) {
  constexpr uint64_t kOnes = 0x0101010101010101u;
  constexpr uint64_t kHighBits = 0x8080808080808080u;
  while (end - cursor >= 8) {
    uint64_t word;
    std::memcpy(&word, cursor, sizeof word);
    const uint64_t carriageReturns = word ^ (kOnes * '\r');
    const uint64_t lineFeeds = word ^ (kOnes * '\n');
    // Nonzero exactly when some byte of `word` equals the one looked for.
    const uint64_t found =
        (((carriageReturns - kOnes) & ~carriageReturns) | ((lineFeeds - kOnes) & ~lineFeeds)) &
        kHighBits;
    if (found != 0) break;
    cursor += 8;
  }
  while (cursor < end && *cursor != '\r' && *cursor != '\n') ++cursor;
  return cursor;
}

}  // namespace line_file_detail

template <typename Visit>
void ForEachLine(std::string_view bytes, Visit&& visit) {
  const char* cursor = bytes.data();
  const char* end = cursor + bytes.size();
  while (cursor < end) {
    const char* lineEnd = line_file_detail::FindLineBreak(cursor, end);
    visit(std::string_view(cursor, static_cast<size_t>(lineEnd - cursor)));
    if (lineEnd < end) {
      const bool carriageReturn = *lineEnd == '\r';
      ++lineEnd;
      if (carriageReturn && lineEnd < end && *lineEnd == '\n') ++lineEnd;
    }
    cursor = lineEnd;
  }
}

}  // namespace velmora
