#include "core/encoding/cp932.h"

#include <cstdint>

namespace velmora {
namespace {

#include "cp932_table.inc"

constexpr char16_t kInvalidByteBase = 0xDC00;

// A lone surrogate stands for an invalid byte only when that byte never decodes by itself
// (a lead byte or a byte CP932 does not use); any other surrogate is text CP932 cannot hold.
bool IsInvalidByteMark(char16_t unit) {
  if (unit < kInvalidByteBase + 0x80 || unit > kInvalidByteBase + 0xFF) return false;
  return kDecodeSingle[unit - kInvalidByteBase] == 0;
}

// Writes the bytes of `text` at `out`, which has room for two bytes per code unit; gives the
// end of what was written, or nullptr at the first character CP932 cannot represent.
char* EncodeTo(std::u16string_view text, char* out) {
  for (const char16_t unit : text) {
    const uint16_t form = unit == 0 ? 0 : kEncode[unit];
    if (form == 0 && unit != 0) {
      if (!IsInvalidByteMark(unit)) return nullptr;
      *out++ = static_cast<char>(unit - kInvalidByteBase);
    } else if (form < 0x100) {
      *out++ = static_cast<char>(form);
    } else {
      *out++ = static_cast<char>(form >> 8);
      *out++ = static_cast<char>(form & 0xFF);
    }
  }
  return out;
}

}  // namespace

void DecodeCp932Into(std::string_view bytes, std::u16string& out) {
  // Every byte gives at most one code unit, so the text fits in as many units as there are
  // bytes; the tail is cut off afterwards.
  const size_t start = out.size();
  out.resize(start + bytes.size());
  char16_t* cursor = out.data() + start;
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* end = in + bytes.size();
  while (in < end) {
    const unsigned char byte = *in++;
    const char16_t single = kDecodeSingle[byte];
    if (single != 0 || byte == 0) {
      *cursor++ = single;
      continue;
    }
    if (in < end) {
      const char16_t pair = kDecodeDouble[byte << 8 | *in];
      if (pair != 0) {
        *cursor++ = pair;
        ++in;
        continue;
      }
    }
    *cursor++ = static_cast<char16_t>(kInvalidByteBase + byte);
  }
  out.resize(static_cast<size_t>(cursor - out.data()));
}

std::u16string DecodeCp932(std::string_view bytes) {
  std::u16string text;
  DecodeCp932Into(bytes, text);
  return text;
}

bool EncodeCp932Into(std::u16string_view text, std::string& out) {
  const size_t start = out.size();
  out.resize(start + 2 * text.size());
  char* const begin = out.data() + start;
  char* const end = EncodeTo(text, begin);
  if (end == nullptr) {
    out.resize(start);
    return false;
  }
  out.resize(static_cast<size_t>(end - out.data()));
  return true;
}

std::optional<std::string> EncodeCp932(std::u16string_view text) {
  std::string bytes;
  if (!EncodeCp932Into(text, bytes)) return std::nullopt;
  return bytes;
}

bool IsCp932Encodable(std::u16string_view text) {
  for (const char16_t unit : text) {
    if (unit != 0 && kEncode[unit] == 0 && !IsInvalidByteMark(unit)) return false;
  }
  return true;
}

}  // namespace velmora
