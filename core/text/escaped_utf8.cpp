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

// The bytes of a text read from its escaped form one at a time, without a copy of them all.
class EscapedBytes {
 public:
  // What Take gives where the form is broken: no byte.
  static constexpr uint32_t kBroken = 0x100;

  explicit EscapedBytes(std::string_view escaped)
      : at_(escaped.data()), end_(escaped.data() + escaped.size()) {}

  bool AtEnd() const { return at_ == end_; }

  // The next byte, or kBroken at the end or where the form is not EscapeAsUtf8's.
  uint32_t Take() {
    if (at_ == end_) return kBroken;
    const auto unit = static_cast<unsigned char>(*at_);
    if (unit != '%') {
      ++at_;
      return IsKeptAsItIs(unit) ? unit : kBroken;
    }
    if (end_ - at_ < 3) return kBroken;
    const uint32_t byte = HexByte(at_ + 1);
    at_ += 3;
    // The escaped form writes the bytes kept as they are never escaped.
    return byte > 0xFF || IsKeptAsItIs(byte) ? kBroken : byte;
  }

 private:
  const char* at_;
  const char* const end_;
};

// The code point of the UTF-8 sequence that starts with `lead`, a byte past ASCII, taking the
// rest of it from `bytes`; nothing for a sequence that is not the shortest form of a code point.
std::optional<uint32_t> TakeCodePoint(uint32_t lead, EscapedBytes& bytes) {
  size_t length = 0;
  uint32_t point = 0;
  if (lead >= 0xC2 && lead < 0xE0) {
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
  for (size_t i = 1; i < length; ++i) {
    const uint32_t next = bytes.Take();
    // No byte at all (kBroken) fails the test as well.
    if ((next & ~uint32_t{0x3F}) != 0x80) return std::nullopt;
    point = point << 6 | (next & 0x3F);
  }
  constexpr uint32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (point < kShortest[length] || point > 0x10FFFF) return std::nullopt;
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
  EscapedBytes bytes(escaped);
  // Each unit takes at least one byte of at least one unit of the form; the room is cut to the
  // text afterwards.
  std::u16string text(escaped.size(), u'\0');
  char16_t* out = text.data();
  while (!bytes.AtEnd()) {
    const uint32_t lead = bytes.Take();
    // Paths are mostly ASCII, which is its own code point.
    if (lead < 0x80) {
      *out++ = static_cast<char16_t>(lead);
      continue;
    }
    const std::optional<uint32_t> point = TakeCodePoint(lead, bytes);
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
