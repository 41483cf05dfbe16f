#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// CP932 (Windows-31J) text, as iconv's "CP932" maps it.
//
// Decoding never loses a byte: a byte that does not start a valid CP932 character becomes
// the lone surrogate U+DC00 + byte, and encoding turns that back into the same byte, so a file
// with invalid bytes is written back unchanged. No valid character decodes to a surrogate.
std::u16string DecodeCp932(std::string_view bytes);

// Appends the decoded text to `out`, for readers that fill many strings from one buffer.
void DecodeCp932Into(std::string_view bytes, std::u16string& out);

// Where two byte sequences give one character, encoding writes the form Windows writes,
// except right after an invalid lead byte that this form would join into a pair: there the
// character keeps a form that reads back as itself. Gives nothing when the text holds a
// character that CP932 cannot represent in its place (as well as one it cannot represent at
// all, an invalid-byte mark followed by text that would pair with its byte).
std::optional<std::string> EncodeCp932(std::u16string_view text);

// Appends the encoding to `out`; false, with `out` as it was, when the text holds a
// character that CP932 cannot represent.
bool EncodeCp932Into(std::u16string_view text, std::string& out);

// True when every character of the text can be written as CP932.
bool IsCp932Encodable(std::u16string_view text);

// Where the first character `c` (ASCII) stands in the bytes, or npos: a byte equal to it that
// is the second byte of a two-byte character is no such character. A byte below 0x40 (a
// blank, "=", a digit, a line break) is never a second byte, so it always stands for itself.
size_t FindCp932Character(std::string_view bytes, char c);

}  // namespace velmora
