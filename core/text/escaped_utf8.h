#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// Any text as printable ASCII, so that a file that holds only such characters can keep it:
// the text's UTF-8 bytes, with every byte other than "!" to "~" and every "%" written as "%"
// and two upper-case hex digits. A lone surrogate (a file name's byte that was no UTF-8)
// takes the three bytes UTF-8 would give its code point, so that it comes back as well.
std::u16string EscapeAsUtf8(std::u16string_view text);

// The text back from EscapeAsUtf8's form as the bytes a file holds (its characters are ASCII);
// nothing when `escaped` is not of that form.
std::optional<std::u16string> UnescapeUtf8(std::string_view escaped);

}  // namespace velmora
