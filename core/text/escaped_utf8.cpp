#include "core/text/escaped_utf8.h"

#include <array>
#include <cstdint>

namespace velmora {
namespace {

constexpr char16_t kHexDigits[] = u"0123456789ABCDEF";

// "!" to "~" but "%"; a byte below "!" wraps round to a large distance.
bool IsKeptAsItIs(uint32_t byte) { return byte - u'!' <= uint32_t{u'~' - u'!'} && byte != u'%'; }

void AppendByte(uint32_t byte, std::u16string& out) {
  if (IsKeptAsItIs(byte)) {
    out += static_cast<char16_t>(byte);
    return;
  }
  out += u'%';
  out += kHexDigits[byte >> 4];
  out += kHexDigits[byte & 15];
}

bool IsHighSurrogate(uint32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowSurrogate(uint32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

void AppendCodePoint(uint32_t point, std::u16string& out) {
  if (point < 0x80) {
    AppendByte(point, out);
  } else if (point < 0x800) {
    AppendByte(0xC0 | point >> 6, out);
    AppendByte(0x80 | (point & 0x3F), out);
  } else if (point < 0x10000) {
    AppendByte(0xE0 | point >> 12, out);
    AppendByte(0x80 | (point >> 6 & 0x3F), out);
    AppendByte(0x80 | (point & 0x3F), out);
  } else {
    AppendByte(0xF0 | point >> 18, out);
    AppendByte(0x80 | (point >> 12 & 0x3F), out);
    AppendByte(0x80 | (point >> 6 & 0x3F), out);
    AppendByte(0x80 | (point & 0x3F), out);
  }
}

// The value of each digit of kHexDigits by its character, and 16 for every other ASCII one.
constexpr std::array<uint8_t, 128> kHexValues = [] {
  std::array<uint8_t, 128> values{};
  values.fill(16);
  for (uint8_t value = 0; value < 16; ++value) values[kHexDigits[value]] = value;
  return values;
}();

// The value of a hex digit as EscapeAsUtf8 writes it (no small letters), or 16.
uint32_t HexValue(char16_t digit) { return digit < kHexValues.size() ? kHexValues[digit] : 16; }

std::optional<std::string> Unescaped(std::u16string_view escaped) {
  std::string bytes;
  bytes.reserve(escaped.size());
  const char16_t* at = escaped.data();
  const char16_t* const end = at + escaped.size();
  while (at < end) {
    const char16_t unit = *at++;
    if (IsKeptAsItIs(unit)) {
      bytes += static_cast<char>(unit);
      continue;
    }
    if (unit != u'%' || end - at < 2) return std::nullopt;
    const uint32_t high = HexValue(at[0]);
    const uint32_t low = HexValue(at[1]);
    if ((high | low) >= 16) return std::nullopt;  // not two hex digits
    const uint32_t byte = high << 4 | low;
    // The escaped form writes these bytes as they are, never escaped.
    if (IsKeptAsItIs(byte)) return std::nullopt;
    bytes += static_cast<char>(byte);
    at += 2;
  }
  return bytes;
}

// The code point of the UTF-8 sequence at `bytes`, which it takes from the front; nothing
// for a sequence that is not the shortest form of a code point.
std::optional<uint32_t> TakeCodePoint(std::string_view& bytes) {
  const auto lead = static_cast<unsigned char>(bytes.front());
  size_t length = 0;
  uint32_t point = 0;
  if (lead < 0x80) {
    length = 1;
    point = lead;
  } else if (lead >= 0xC2 && lead < 0xE0) {
    length = 2;
    point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    length = 3;
    point = lead & 0x0F;
  } else if (lead >= 0xF0 && lead < 0xF5) {
    length = 4;
    point = lead & 0x07;
  } else {
    return std::nullopt;
  }
  if (bytes.size() < length) return std::nullopt;
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(bytes[i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    point = point << 6 | (next & 0x3F);
  }
  constexpr uint32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (point < kShortest[length] || point > 0x10FFFF) return std::nullopt;
  bytes.remove_prefix(length);
  return point;
}

}  // namespace

std::u16string EscapeAsUtf8(std::u16string_view text) {
  std::u16string out;
  // Paths are mostly ASCII, kept as it is.
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    uint32_t point = text[i];
    if (IsHighSurrogate(point) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      point = 0x10000 + ((point - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    AppendCodePoint(point, out);
  }
  return out;
}

std::optional<std::u16string> UnescapeUtf8(std::u16string_view escaped) {
  const std::optional<std::string> unescaped = Unescaped(escaped);
  if (!unescaped) return std::nullopt;
  std::string_view bytes = *unescaped;
  std::u16string text;
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    const std::optional<uint32_t> point = TakeCodePoint(bytes);
    if (!point) return std::nullopt;
    if (*point < 0x10000) {
      // A high surrogate followed by a low one would be read as the pair they make, which
      // EscapeAsUtf8 writes as one four-byte sequence instead.
      if (IsLowSurrogate(*point) && !text.empty() && IsHighSurrogate(text.back())) {
        return std::nullopt;
      }
      text += static_cast<char16_t>(*point);
    } else {
      text += static_cast<char16_t>(0xD800 + ((*point - 0x10000) >> 10));
      text += static_cast<char16_t>(0xDC00 + ((*point - 0x10000) & 0x3FF));
    }
  }
  return text;
}

}  // namespace velmora
