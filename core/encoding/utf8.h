#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// What becomes of a lone surrogate (the mark of a byte that was no CP932 character, or of a
// file name's byte that was no UTF-8), which UTF-8 proper cannot carry.
enum class LoneSurrogate {
  Replace,  // U+FFFD, for readers of UTF-8 proper
  Keep,     // the three bytes UTF-8 would give its code point, so that it can come back
};

// UTF-8 of UTF-16 text.
std::string EncodeUtf8(std::u16string_view text, LoneSurrogate lone = LoneSurrogate::Replace);

// UTF-16 text of UTF-8 bytes; nothing when a byte stands where UTF-8 puts none or a code point
// lies past U+10FFFF. A form longer than needed and a surrogate's three bytes read as their
// code point: a reader that accepts one form only compares the text's encoding with its bytes.
std::optional<std::u16string> DecodeUtf8(std::string_view bytes);

}  // namespace velmora
