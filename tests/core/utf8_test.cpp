/*
 * Checks the conversion between UTF-16 and UTF-8 in both directions, above all for surrogates
 * without a partner, which EncodeUtf8 replaces or keeps as asked.
 */
#include "core/encoding/utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {
namespace {

TEST(Utf8Test, EncodesEveryLengthAndReplacesLoneSurrogates) {
  struct Case {
    std::u16string_view text;
    std::string_view utf8;
  };
  // The literals are split after some escapes because a hex escape takes in every hex digit that
  // follows, and the letter b is one.
  for (const Case& c : std::vector<Case>{{u"A", "A"},
                                         {u"\u00E9", "\xC3\xA9"},
                                         {u"円", "\xE5\x86\x86"},
                                         {u"\U0002000B", "\xF0\xA0\x80\x8B"},
                                         {u"a\xDC81"
                                          u"b",
                                          "a\xEF\xBF\xBD"
                                          "b"},
                                         {u"\xD840", "\xEF\xBF\xBD"}}) {
    EXPECT_EQ(EncodeUtf8(c.text), c.utf8);
  }
}

TEST(Utf8Test, KeepsLoneSurrogatesAsTheirThreeBytesWhenAsked) {
  EXPECT_EQ(EncodeUtf8(u"a\xDC81", LoneSurrogate::Keep), "a\xED\xB2\x81");
  // The pair D840 DC0B still joins into one four-byte character; only the last D840, left without
  // a partner, is written as three bytes.
  EXPECT_EQ(EncodeUtf8(u"\xD840\xDC0B\xD840", LoneSurrogate::Keep), "\xF0\xA0\x80\x8B\xED\xA1\x80");
}

// Accepts the three bytes that LoneSurrogate::Keep writes, so such text survives the way there and
// back: ED B2 81 gives DC81 again. One bad byte refuses the whole input, while empty input is
// valid and gives empty text.
TEST(Utf8Test, DecodesEveryLengthAndRefusesBytesOfNoCodePoint) {
  struct Case {
    std::string_view utf8;
    std::optional<std::u16string> text;
  };
  for (const Case& c : std::vector<Case>{
           {"", u""},
           {"A", u"A"},
           {"\xC3\xA9", u"\u00E9"},
           {"\xE5\x86\x86", u"円"},
           {"\xF0\xA0\x80\x8B", u"\U0002000B"},
           {"\xED\xB2\x81", u"\xDC81"},
           {"\xC1\x81", u"A"},      // longer than needed, read all the same
           {"\x80", std::nullopt},  // a continuation byte with no lead
           {"\xC3", std::nullopt},  // cut short
           {"\xC3"
            "A",
            std::nullopt},                      // no continuation byte
           {"\xF4\x90\x80\x80", std::nullopt},  // past U+10FFFF
           {"\xFF", std::nullopt},
       }) {
    EXPECT_EQ(DecodeUtf8(c.utf8), c.text) << c.utf8;
  }
}

}  // namespace
}  // namespace velmora
