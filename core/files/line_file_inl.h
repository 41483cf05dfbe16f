#pragma once

namespace velmora {

template <typename Visit>
void ForEachLine(std::string_view bytes, Visit&& visit) {
  const char* cursor = bytes.data();
  const char* end = cursor + bytes.size();
  while (cursor < end) {
    const char* lineEnd = cursor;
    while (lineEnd < end && *lineEnd != '\r' && *lineEnd != '\n') ++lineEnd;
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
