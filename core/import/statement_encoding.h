#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The character encodings a statement may come in, as the import window offers them.
enum class StatementEncoding { Automatic, Cp932, Utf8, Utf16 };

struct DecodedStatement {
  std::u16string text;
  // The encoding the text was read in: never Automatic.
  StatementEncoding encoding = StatementEncoding::Cp932;
};

// The text of a statement file's bytes. Automatic: a byte order mark gives UTF-8 or UTF-16;
// many NUL bytes, nearly all in the even or all in the odd places, give UTF-16 without a
// mark, big- or little-endian by where they stand (such bytes are valid UTF-8, but no text
// meant as UTF-8 holds NULs); bytes that are valid UTF-8 give UTF-8; anything else is CP932,
// in which Japanese card companies and banks write by default. A byte order mark is no part of the
// text. Bytes that are no character of the chosen encoding become U+FFFD (UTF-8, UTF-16) or the
// CP932 marks of invalid bytes, so that a row holding them cannot be stored unchanged.
DecodedStatement DecodeStatement(std::string_view bytes, StatementEncoding chosen);

}  // namespace velmora
