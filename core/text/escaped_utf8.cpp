#include "core/text/escaped_utf8.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace velmora {
namespace {

constexpr char16_t kHexDigits[] = u"0123456789ABCDEF";

// "!" to "~" but "%"; a byte below "!" wraps round to a large distance.
bool IsKeptAsItIs(uint32_t byte) { return byte - u'!' <= uint32_t{u'~' - u'!'} && byte != u'%'; }

// Writes the byte's form at `out` and moves past it.
void AppendByte(uint32_t byte, char16_t*& out) {
  if (IsKeptAsItIs(byte)) {
    *out++ = static_cast<char16_t>(byte);
    return;
  }
  // Put as one piece: every step of a pointer is checked in the sanitizer builds.
  const char16_t form[3] = {u'%', kHexDigits[byte >> 4 & 15], kHexDigits[byte & 15]};
  std::memcpy(out, form, sizeof form);
  out += 3;
}

bool IsHighSurrogate(uint32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowSurrogate(uint32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

void AppendCodePoint(uint32_t point, char16_t*& out) {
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

// The byte that the two bytes at `digits` stand for as hex digits the way EscapeAsUtf8 writes
// them (no small letters), or a value past 0xFF when they are no such digits.
uint32_t HexByte(const char* digits) {
  unsigned char pair[2];
  std::memcpy(pair, digits, sizeof pair);
  const uint32_t high = pair[0];
  const uint32_t low = pair[1];
  const uint32_t highValue = kHexValues[high & 127];
  const uint32_t lowValue = kHexValues[low & 127];
  // A byte past ASCII or a value of 16 sets bits past the byte, without a branch of its own.
  const uint32_t notDigits = ((highValue | lowValue) >> 4 | (high | low) >> 7) << 8;
  return ((highValue << 4 | lowValue) & 0xFF) | notDigits;
}

std::optional<std::string> Unescaped(std::string_view escaped) {
  // Each byte of the text takes at least one of the form; the room is cut afterwards.
  std::string bytes(escaped.size(), '\0');
  char* out = bytes.data();
  const char* at = escaped.data();
  const char* const end = at + escaped.size();
  while (at < end) {
    const auto unit = static_cast<unsigned char>(*at);
    if (unit != '%') {
      if (!IsKeptAsItIs(unit)) return std::nullopt;
      *out++ = static_cast<char>(unit);
      ++at;
      continue;
    }
    if (end - at < 3) return std::nullopt;
    const uint32_t byte = HexByte(at + 1);
    if (byte > 0xFF) return std::nullopt;  // not two hex digits
    // The escaped form writes these bytes as they are, never escaped.
    if (IsKeptAsItIs(byte)) return std::nullopt;
    *out++ = static_cast<char>(byte);
    at += 3;
  }
  bytes.resize(static_cast<size_t>(out - bytes.data()));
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
  // A unit takes at most three bytes of three units each (a pair of units four bytes); the
  // room is cut to the form afterwards.
  std::u16string out(9 * text.size(), u'\0');
  char16_t* cursor = out.data();
  for (size_t i = 0; i < text.size(); ++i) {
    uint32_t point = text[i];
    if (IsHighSurrogate(point) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      point = 0x10000 + ((point - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    AppendCodePoint(point, cursor);
  }
  out.resize(static_cast<size_t>(cursor - out.data()));
  return out;
}

std::optional<std::u16string> UnescapeUtf8(std::string_view escaped) {
  const std::optional<std::string> unescaped = Unescaped(escaped);
  if (!unescaped) return std::nullopt;
  std::string_view bytes = *unescaped;
  // Each unit takes at least one byte; the room is cut to the text afterwards.
  std::u16string text(bytes.size(), u'\0');
  char16_t* out = text.data();
  while (!bytes.empty()) {
    // Paths are mostly ASCII, which is its own code point.
    if (static_cast<unsigned char>(bytes.front()) < 0x80) {
      *out++ = static_cast<char16_t>(bytes.front());
      bytes.remove_prefix(1);
      continue;
    }
    const std::optional<uint32_t> point = TakeCodePoint(bytes);
    if (!point) return std::nullopt;
    if (*point < 0x10000) {
      // A high surrogate followed by a low one would be read as the pair they make, which
      // EscapeAsUtf8 writes as one four-byte sequence instead.
      if (IsLowSurrogate(*point) && out != text.data() && IsHighSurrogate(out[-1])) {
        return std::nullopt;
      }
      *out++ = static_cast<char16_t>(*point);
    } else {
      out[0] = static_cast<char16_t>(0xD800 + ((*point - 0x10000) >> 10));
      out[1] = static_cast<char16_t>(0xDC00 + ((*point - 0x10000) & 0x3FF));
      out += 2;
    }
  }
  text.resize(static_cast<size_t>(out - text.data()));
  return text;
}

}  // namespace velmora
