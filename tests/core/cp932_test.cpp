#include "core/encoding/cp932.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {
namespace {

// The C library's own CP932 converter, the reference the table codec must agree with.
class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Iconv() {
    if (valid()) iconv_close(cd_);
  }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;

  bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // The whole input converted, or nothing when iconv refuses any part of it.
  std::optional<std::string> Convert(std::string_view in) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char buffer[64];
    char* inCursor = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    char* outCursor = buffer;
    size_t outLeft = sizeof buffer;
    if (iconv(cd_, &inCursor, &inLeft, &outCursor, &outLeft) == static_cast<size_t>(-1)) {
      return std::nullopt;
    }
    if (iconv(cd_, nullptr, nullptr, &outCursor, &outLeft) == static_cast<size_t>(-1)) {
      return std::nullopt;
    }
    return std::string(buffer, outCursor);
  }

 private:
  iconv_t cd_;
};

std::u16string FromUtf16Le(const std::string& bytes) {
  std::u16string text;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                         static_cast<unsigned char>(bytes[i + 1]) << 8));
  }
  return text;
}

std::string ToUtf16Le(char16_t unit) {
  return std::string{static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
}

std::string Hex(std::string_view bytes) {
  std::string text;
  for (const unsigned char byte : bytes) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xF];
  }
  return text;
}

std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (const int value : values) bytes.push_back(static_cast<char>(value));
  return bytes;
}

std::string RoundTrip(std::string_view bytes) {
  return EncodeCp932(DecodeCp932(bytes)).value_or("(unencodable)");
}

TEST(Cp932, DecodesEveryOneAndTwoByteSequenceAsIconvDoes) {
  Iconv decoder("UTF-16LE", "CP932");
  ASSERT_TRUE(decoder.valid());
  size_t accepted = 0;
  const auto check = [&](const std::string& bytes) {
    const std::u16string text = DecodeCp932(bytes);
    if (const std::optional<std::string> expected = decoder.Convert(bytes)) {
      ++accepted;
      EXPECT_EQ(text, FromUtf16Le(*expected)) << Hex(bytes);
      EXPECT_EQ(DecodeCp932(EncodeCp932(text).value_or("")), text) << Hex(bytes);
    } else {
      // Bytes iconv refuses are kept as they are, whatever they hold.
      EXPECT_EQ(RoundTrip(bytes), bytes) << Hex(bytes);
    }
  };
  for (int first = 0; first < 256; ++first) {
    check(Bytes({first}));
    for (int second = 0; second < 256; ++second) check(Bytes({first, second}));
  }
  EXPECT_GT(accepted, 128u * 128u);
}

TEST(Cp932, EncodesEveryBmpCharacterAsIconvDoes) {
  Iconv encoder("CP932", "UTF-16LE");
  ASSERT_TRUE(encoder.valid());
  for (int unit = 1; unit < 0x10000; ++unit) {
    if (unit >= 0xD800 && unit < 0xE000) continue;
    const std::u16string text(1, static_cast<char16_t>(unit));
    const std::optional<std::string> expected = encoder.Convert(ToUtf16Le(text[0]));
    EXPECT_EQ(EncodeCp932(text), expected) << std::hex << unit;
    EXPECT_EQ(IsCp932Encodable(text), expected.has_value()) << std::hex << unit;
  }
}

TEST(Cp932, WritesTheFormWindowsWritesWhereTwoFormsExist) {
  const struct {
    char16_t character;
    std::string windowsForm;
    std::string otherForm;
  } cases[] = {
      {u'\u2252', Bytes({0x81, 0xE0}), Bytes({0x87, 0x90})},  // ≒: JIS row 2 over NEC row 13
      {u'\uFFE2', Bytes({0x81, 0xCA}), Bytes({0xEE, 0xF9})},  // ￢: JIS row 2 over NEC-selected
      {u'\u2170', Bytes({0xFA, 0x40}), Bytes({0xEE, 0xEF})},  // ⅰ: IBM extension over NEC-selected
      {u'\u2160', Bytes({0x87, 0x54}), Bytes({0xFA, 0x4A})},  // Ⅰ: NEC row 13 over IBM extension
  };
  for (const auto& c : cases) {
    const std::u16string text(1, c.character);
    EXPECT_EQ(DecodeCp932(c.windowsForm), text) << Hex(c.windowsForm);
    EXPECT_EQ(DecodeCp932(c.otherForm), text) << Hex(c.otherForm);
    EXPECT_EQ(EncodeCp932(text), c.windowsForm) << Hex(c.otherForm);
  }
}

TEST(Cp932, DecodesTheWindowsMappingWhereItDiffersFromShiftJis) {
  EXPECT_EQ(DecodeCp932(Bytes({0x81, 0x60})), u"\uFF5E");  // ～, not 〜
  EXPECT_EQ(DecodeCp932(Bytes({0x81, 0x7C})), u"\uFF0D");  // －, not −
  EXPECT_EQ(DecodeCp932(Bytes({0x5C, 0x7E})), u"\\~");     // ASCII, not ¥ and ‾
}

TEST(Cp932, KeepsInvalidBytesAsMarksThatWriteBackTheSameBytes) {
  const struct {
    std::string bytes;
    std::u16string text;
  } cases[] = {
      {Bytes({0x81}), u"\xDC81"},                               // lead byte at the end
      {Bytes({0x81, 0x20, 0x82, 0x7F}), u"\xDC81 \xDC82\x7F"},  // trail outside the trail range
      {Bytes({0x85, 0x82, 0xA0}), u"\xDC85\u3042"},             // the next byte starts afresh
      {Bytes({0xA0, 0xFD, 0xFE, 0xFF}), u"\xDCA0\xDCFD\xDCFE\xDCFF"},
      {Bytes({0x41, 0x00, 0x42}), std::u16string(u"A\0B", 3)},
      {Bytes({0x82, 0xA0, 0x2C, 0x81}), u"\u3042,\xDC81"},
      // After an invalid lead byte, 鉸 keeps a form that does not pair with it.
      {Bytes({0xEE, 0xEE, 0xB2}), u"\xDCEE\u9278"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecodeCp932(c.bytes), c.text) << Hex(c.bytes);
    EXPECT_EQ(EncodeCp932(c.text), c.bytes) << Hex(c.bytes);
  }
}

TEST(Cp932, RefusesTextItCannotRepresent) {
  const std::u16string cases[] = {
      u"\u00E9",        // é
      u"\u20AC",        // €
      u"a\U0001F600b",  // a surrogate pair
      u"\xD800",        // a lone high surrogate
      u"\xDC41",        // a mark for a byte that is a character by itself
      u"\xDC00",        // a mark for byte 0
      u"\xDC81"
      u"A",  // a mark that would pair with the next byte
      u"\xDC81\xDC81",
  };
  for (const std::u16string& text : cases) {
    EXPECT_EQ(EncodeCp932(text), std::nullopt);
    EXPECT_FALSE(IsCp932Encodable(text));
    std::string out = "kept";
    EXPECT_FALSE(EncodeCp932Into(text, out));
    EXPECT_EQ(out, "kept");
  }
}

TEST(Cp932, AppendsToWhatTheBuffersHold) {
  std::u16string text = u"x";
  DecodeCp932Into(Bytes({0x82, 0xA0}), text);
  EXPECT_EQ(text, u"x\u3042");
  std::string bytes = "y";
  EXPECT_TRUE(EncodeCp932Into(u"\u3042", bytes));
  EXPECT_EQ(bytes, Bytes({'y', 0x82, 0xA0}));
}

TEST(Cp932, FindsACharacterOnlyWhereItStandsForItself) {
  const struct {
    std::string bytes;
    char wanted;
    size_t position;
  } cases[] = {
      {Bytes({'[', 0x81, 0x5D, ']'}), ']', 3},  // 0x81 0x5D is a character of its own
      {Bytes({0x81, 0x81, 0x5D}), ']', 2},      // a lead byte pairs with the byte after it
      {Bytes({'a', 0x85, 0x5D}), ']', 2},       // an invalid lead byte takes no byte along
      {Bytes({0xB1, 0x5D}), ']', 1},            // half-width katakana is one byte
      {Bytes({0x82, 0xA0, 0x81}), ']', std::string::npos},  // a lead byte at the end
      {Bytes({0x81, '=', 'x'}), '=', 1},                    // a byte below 0x40 never pairs
      {"key", '=', std::string::npos},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindCp932Character(c.bytes, c.wanted), c.position) << Hex(c.bytes);
  }
}

}  // namespace
}  // namespace velmora
