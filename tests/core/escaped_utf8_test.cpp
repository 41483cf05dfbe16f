#include "core/text/escaped_utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {
namespace {

TEST(EscapedUtf8, WritesEveryByteButPrintableAsciiAsHexAndReadsItBack) {
  struct Case {
    std::u16string_view text;
    std::u16string_view escaped;
  };
  for (const Case& c : std::vector<Case>{
           {u"", u""},
           {u"/home/u/a.vlm", u"/home/u/a.vlm"},
           {u"a b%\t~!", u"a%20b%25%09~!"},
           {u"家", u"%E5%AE%B6"},
           {u"\U0001F600", u"%F0%9F%98%80"},
           {u"\xDC81", u"%ED%B2%81"},
           {u"\xD83D"
            u"a",
            u"%ED%A0%BDa"},
       }) {
    EXPECT_EQ(EscapeAsUtf8(c.text), c.escaped);
    const std::string bytes(c.escaped.begin(), c.escaped.end());
    EXPECT_EQ(UnescapeUtf8(bytes), std::u16string(c.text)) << bytes;
  }
}

TEST(EscapedUtf8, RefusesEveryOtherFormOfTheSameText) {
  for (const std::string_view escaped : {
           "%e5%ae%b6",           // small hex letters
           "%61",                 // a byte escaped that stands as it is
           "a b",                 // a blank left as it is
           "\xE5\xAE\xB6",        // the UTF-8 bytes themselves
           "%C1%81",              // longer than needed
           "%ED%A0%BD%ED%B8%80",  // a surrogate pair as two lone surrogates
           "%E5%AE",              // cut short
           "%E5%A",               // a cut escape
           "%",                   // an escape mark alone
           "%G0",                 // no hex digit
           "%F4%90%80%80",        // past U+10FFFF
       }) {
    EXPECT_EQ(UnescapeUtf8(escaped), std::nullopt) << escaped;
  }
}

}  // namespace
}  // namespace velmora
