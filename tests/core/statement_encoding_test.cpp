#include "core/import/statement_encoding.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(DecodeStatement, TellsTheEncodingByMarkOrValidity) {
  const struct {
    std::string bytes;
    StatementEncoding chosen;
    std::u16string text;
    StatementEncoding used;
  } cases[] = {
      {"", StatementEncoding::Automatic, u"", StatementEncoding::Utf8},
      {"a,1", StatementEncoding::Automatic, u"a,1", StatementEncoding::Utf8},
      {"\xE6\x97\xA5", StatementEncoding::Automatic, u"日", StatementEncoding::Utf8},
      {"\xEF\xBB\xBF\xE6\x97\xA5", StatementEncoding::Automatic, u"日", StatementEncoding::Utf8},
      // 日 in CP932 is no UTF-8.
      {"\x93\xFA", StatementEncoding::Automatic, u"日", StatementEncoding::Cp932},
      {std::string("\xFF\xFE\xE5\x65\x31\x00", 6), StatementEncoding::Automatic, u"日1",
       StatementEncoding::Utf16},
      {std::string("\xFE\xFF\x65\xE5\x00\x31", 6), StatementEncoding::Automatic, u"日1",
       StatementEncoding::Utf16},
      // Without a mark, UTF-16 is told by the NULs of its ASCII characters, in either order;
      // a stray NUL makes no UTF-16.
      {std::string("a\0,\0"
                   "1\0\xE5\x65",
                   8),
       StatementEncoding::Automatic, u"a,1日", StatementEncoding::Utf16},
      {std::string("\0a\0,\0"
                   "1\x65\xE5",
                   8),
       StatementEncoding::Automatic, u"a,1日", StatementEncoding::Utf16},
      {std::string("\0a\0,\0"
                   "1\x65\xE5",
                   8),
       StatementEncoding::Utf16, u"a,1日", StatementEncoding::Utf16},
      {std::string("a\0b,12", 6), StatementEncoding::Automatic, std::u16string(u"a\0b,12", 6),
       StatementEncoding::Utf8},
      // A UTF-16 text without a mark or NULs to tell is in the order Windows writes; a byte
      // left over is no character.
      {std::string("\xE5\x65\x31", 3), StatementEncoding::Utf16, u"日\uFFFD",
       StatementEncoding::Utf16},
      // A lone surrogate would pass for an unread CP932 byte.
      {std::string("\x00\xD8\x31\x00", 4), StatementEncoding::Utf16, u"\uFFFD1",
       StatementEncoding::Utf16},
      {std::string("\x3D\xD8\x00\xDE", 4), StatementEncoding::Utf16, u"\U0001F600",
       StatementEncoding::Utf16},
      // Chosen by the user: what is no character of it is marked.
      {"\x93\xFA", StatementEncoding::Utf8, u"\uFFFD\uFFFD", StatementEncoding::Utf8},
      {"\xE6\x97\xA5", StatementEncoding::Cp932, u"譌･", StatementEncoding::Cp932},
      // Overlong and surrogate forms are no UTF-8.
      {"\xC0\xAF", StatementEncoding::Utf8, u"\uFFFD\uFFFD", StatementEncoding::Utf8},
      {"\xED\xA0\x80", StatementEncoding::Utf8, u"\uFFFD\uFFFD\uFFFD", StatementEncoding::Utf8},
  };
  for (const auto& c : cases) {
    const DecodedStatement decoded = DecodeStatement(c.bytes, c.chosen);
    EXPECT_EQ(decoded.text, c.text) << c.bytes;
    EXPECT_EQ(decoded.encoding, c.used) << c.bytes;
  }
}

}  // namespace
}  // namespace velmora
