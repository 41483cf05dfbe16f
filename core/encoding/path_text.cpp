/*
 * Converts a path's bytes to UTF-16 and back without losing a byte. PathText takes a whole UTF-8
 * sequence where SequenceAt accepts one and marks a single byte where it does not. TextPath cuts
 * the text at those marks, encodes the runs between them and puts each marked byte back. The two
 * agree because SequenceAt is strict: a sequence it accepts is the very one EncodeUtf8 writes for
 * that character.
 */
#include "core/encoding/path_text.h"

#include <cstdint>

#include "core/encoding/utf8.h"

namespace velmora {
namespace {

constexpr char16_t kByteMark = 0xDC00;

bool IsByteMark(char16_t unit) { return unit >= kByteMark + 0x80 && unit <= kByteMark + 0xFF; }

// The character of the UTF-8 sequence at `in` and its length; a length of 0 when the bytes
// there are no valid sequence (overlong forms and surrogates included).
struct Sequence {
  char32_t character = 0;
  size_t length = 0;
};

Sequence SequenceAt(std::string_view bytes, size_t at) {
  const auto byte = [&bytes](size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(at);
  size_t length = 0;
  char32_t character = 0;
  // The smallest character that needs this length. C0 AF would give 0x2F, below 0x80, so it is
  // refused; read as "/", it would come back as the single byte 2F.
  char32_t least = 0;
  if (lead >= 0xC0 && lead < 0xE0) {
    length = 2, character = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    length = 3, character = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead < 0xF5) {
    length = 4, character = lead & 0x07, least = 0x10000;
  } else {
    return {};
  }
  if (bytes.size() - at < length) return {};
  for (size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return {};
    character = character << 6 | (byte(at + i) & 0x3F);
  }
  if (character < least || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) {
    return {};
  }
  return {character, length};
}

}  // namespace

std::u16string PathText(const std::filesystem::path& path) {
  const std::string_view bytes = path.native();
  std::u16string text;
  for (size_t at = 0; at < bytes.size();) {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    if (byte < 0x80) {
      text.push_back(byte);
      ++at;
      continue;
    }
    const Sequence sequence = SequenceAt(bytes, at);
    if (sequence.length == 0) {
      // Only one byte is consumed, so a character right after a broken one is still found: E3 41
      // gives U+DCE3 and then "A".
      text.push_back(static_cast<char16_t>(kByteMark + byte));
      ++at;
    } else if (sequence.character < 0x10000) {
      text.push_back(static_cast<char16_t>(sequence.character));
      at += sequence.length;
    } else {
      // U+1F480 leaves 0xF480 and becomes D83D DC80, whose second half lies in the mark range;
      // TextPath tells it from a mark by the unit before.
      const char32_t beyond = sequence.character - 0x10000;
      text.push_back(static_cast<char16_t>(0xD800 + (beyond >> 10)));
      text.push_back(static_cast<char16_t>(0xDC00 + (beyond & 0x3FF)));
      at += sequence.length;
    }
  }
  return text;
}

std::filesystem::path TextPath(std::u16string_view text) {
  std::string bytes;
  size_t runStart = 0;
  // The extra round at text.size() writes the run after the last mark, which may be empty.
  for (size_t i = 0; i <= text.size(); ++i) {
    // A mark right after a high surrogate is the second half of a character, not a byte.
    const bool mark = i < text.size() && IsByteMark(text[i]) &&
                      !(i > 0 && text[i - 1] >= 0xD800 && text[i - 1] <= 0xDBFF);
    if (!mark && i < text.size()) continue;
    bytes += EncodeUtf8(text.substr(runStart, i - runStart));
    if (mark) bytes.push_back(static_cast<char>(text[i] - kByteMark));
    runStart = i + 1;
  }
  return std::filesystem::path(std::move(bytes));
}

}  // namespace velmora
