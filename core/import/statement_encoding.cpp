#include "core/import/statement_encoding.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/encoding/cp932.h"

namespace velmora {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";
constexpr char16_t kReplacement = u'\uFFFD';

enum class ByteOrder { Little, Big };

uint8_t ByteAt(std::string_view bytes, size_t at) { return static_cast<uint8_t>(bytes[at]); }

// The code point of the UTF-8 sequence at `at` and its length; nothing when the bytes there
// are no shortest-form sequence of a scalar value.
std::optional<std::pair<char32_t, size_t>> Utf8Sequence(std::string_view bytes, size_t at) {
  const uint8_t lead = ByteAt(bytes, at);
  if (lead < 0x80) return std::pair<char32_t, size_t>{lead, 1};
  size_t length = 0;
  char32_t point = 0;
  char32_t least = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, point = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, point = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, point = lead & 0x07, least = 0x10000;
  } else {
    return std::nullopt;
  }
  if (at + length > bytes.size()) return std::nullopt;
  for (size_t i = 1; i < length; ++i) {
    const uint8_t next = ByteAt(bytes, at + i);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    point = point << 6 | (next & 0x3F);
  }
  if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
    return std::nullopt;
  }
  return std::pair<char32_t, size_t>{point, length};
}

void AppendCodePoint(char32_t point, std::u16string& out) {
  if (point < 0x10000) {
    out.push_back(static_cast<char16_t>(point));
  } else {
    point -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (point >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (point & 0x3FF)));
  }
}

bool IsValidUtf8(std::string_view bytes) {
  for (size_t at = 0; at < bytes.size();) {
    const auto sequence = Utf8Sequence(bytes, at);
    if (!sequence) return false;
    at += sequence->second;
  }
  return true;
}

std::u16string DecodeUtf8(std::string_view bytes) {
  std::u16string text;
  text.reserve(bytes.size());
  for (size_t at = 0; at < bytes.size();) {
    if (const auto sequence = Utf8Sequence(bytes, at)) {
      AppendCodePoint(sequence->first, text);
      at += sequence->second;
    } else {
      text.push_back(kReplacement);
      ++at;
    }
  }
  return text;
}

std::u16string DecodeUtf16(std::string_view bytes, bool bigEndian) {
  std::u16string units;
  units.reserve(bytes.size() / 2 + 1);
  for (size_t at = 0; at + 1 < bytes.size(); at += 2) {
    const uint8_t first = ByteAt(bytes, at);
    const uint8_t second = ByteAt(bytes, at + 1);
    units.push_back(static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first));
  }
  if (bytes.size() % 2 != 0) units.push_back(kReplacement);
  // A lone surrogate would pass for the mark of an invalid CP932 byte.
  for (size_t i = 0; i < units.size(); ++i) {
    const char16_t unit = units[i];
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
    if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      ++i;
    } else if (high || low) {
      units[i] = kReplacement;
    }
  }
  return units;
}

// The byte order of a UTF-16 text without a mark, told by where its NUL bytes stand: ASCII
// characters (digits, commas, line ends, of which a statement is made mostly) have a NUL
// as their high byte, and neither UTF-8 nor CP932 text holds NULs. A CJK character may also
// have a NUL low byte (U+3000, the ideographic space, is 00 30), so the test is that at
// least a quarter of the first units, and more than one, have a NUL on one side and far
// fewer on the other. Nothing when the bytes do not look like UTF-16.
std::optional<ByteOrder> Utf16OrderByNuls(std::string_view bytes) {
  constexpr size_t kSampled = 8192;
  const size_t units = std::min(bytes.size(), kSampled) / 2;
  size_t evenNuls = 0;
  size_t oddNuls = 0;
  for (size_t unit = 0; unit < units; ++unit) {
    if (ByteAt(bytes, 2 * unit) == 0) ++evenNuls;
    if (ByteAt(bytes, 2 * unit + 1) == 0) ++oddNuls;
  }
  const auto dominates = [units](size_t side, size_t other) {
    return side > 1 && side * 4 >= units && side > 4 * other;
  };
  if (dominates(oddNuls, evenNuls)) return ByteOrder::Little;
  if (dominates(evenNuls, oddNuls)) return ByteOrder::Big;
  return std::nullopt;
}

}  // namespace

DecodedStatement DecodeStatement(std::string_view bytes, StatementEncoding chosen) {
  if (chosen == StatementEncoding::Automatic) {
    if (bytes.starts_with(kUtf8Mark)) {
      chosen = StatementEncoding::Utf8;
    } else if (bytes.starts_with(kUtf16LittleMark) || bytes.starts_with(kUtf16BigMark)) {
      chosen = StatementEncoding::Utf16;
    } else if (Utf16OrderByNuls(bytes).has_value()) {
      chosen = StatementEncoding::Utf16;
    } else {
      chosen = IsValidUtf8(bytes) ? StatementEncoding::Utf8 : StatementEncoding::Cp932;
    }
  }
  switch (chosen) {
    case StatementEncoding::Utf8:
      if (bytes.starts_with(kUtf8Mark)) bytes.remove_prefix(kUtf8Mark.size());
      return {DecodeUtf8(bytes), chosen};
    case StatementEncoding::Utf16: {
      if (bytes.starts_with(kUtf16BigMark) || bytes.starts_with(kUtf16LittleMark)) {
        const bool bigEndian = bytes.starts_with(kUtf16BigMark);
        return {DecodeUtf16(bytes.substr(2), bigEndian), chosen};
      }
      // Without a mark, the order its NULs tell, else the one Windows writes.
      const ByteOrder order = Utf16OrderByNuls(bytes).value_or(ByteOrder::Little);
      return {DecodeUtf16(bytes, order == ByteOrder::Big), chosen};
    }
    default:
      return {DecodeCp932(bytes), StatementEncoding::Cp932};
  }
}

}  // namespace velmora
