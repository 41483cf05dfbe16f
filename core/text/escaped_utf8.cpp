#include "core/text/escaped_utf8.h"

#include <algorithm>

#include "core/encoding/utf8.h"

namespace velmora {
namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// "!" to "~" but "%".
bool IsKeptAsItIs(unsigned char byte) { return byte >= '!' && byte <= '~' && byte != '%'; }

}  // namespace

std::u16string EscapeAsUtf8(std::u16string_view text) {
  std::u16string escaped;
  for (const char c : EncodeUtf8(text, LoneSurrogate::Keep)) {
    const auto byte = static_cast<unsigned char>(c);
    if (IsKeptAsItIs(byte)) {
      escaped += static_cast<char16_t>(byte);
    } else {
      escaped += u'%';
      escaped += static_cast<char16_t>(kHexDigits[byte >> 4]);
      escaped += static_cast<char16_t>(kHexDigits[byte & 15]);
    }
  }
  return escaped;
}

std::optional<std::u16string> UnescapeUtf8(std::string_view escaped) {
  std::string bytes;
  for (size_t at = 0; at < escaped.size(); ++at) {
    if (escaped[at] != '%') {
      bytes += escaped[at];
      continue;
    }
    if (escaped.size() - at < 3) return std::nullopt;
    const size_t high = kHexDigits.find(escaped[at + 1]);
    const size_t low = kHexDigits.find(escaped[at + 2]);
    if (high == std::string_view::npos || low == std::string_view::npos) return std::nullopt;
    bytes += static_cast<char>(high << 4 | low);
    at += 2;
  }
  // Only the one form EscapeAsUtf8 writes counts: no small hex letters, no needless escape,
  // no byte left as it is that it escapes, the shortest UTF-8, a surrogate pair as one code
  // point.
  std::optional<std::u16string> text = DecodeUtf8(bytes);
  if (!text) return std::nullopt;
  const std::u16string form = EscapeAsUtf8(*text);
  if (!std::equal(form.begin(), form.end(), escaped.begin(), escaped.end(),
                  [](char16_t unit, char c) { return unit == static_cast<unsigned char>(c); })) {
    return std::nullopt;
  }
  return text;
}

}  // namespace velmora
