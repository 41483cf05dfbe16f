#include "core/encoding/path_text.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

TEST(PathText, KeepsEveryByteOfAPathThroughItsText) {
  const struct {
    std::string bytes;
    std::u16string text;
  } cases[] = {
      {"/home/u/200210.vlm", u"/home/u/200210.vlm"},
      {"/home/u/\xE5\xAE\xB6\xE8\xA8\x88\xE7\xB0\xBF.vlm", u"/home/u/家計簿.vlm"},
      {"bad\xFF\xFE.vlm", u"bad\xDCFF\xDCFE.vlm"},
      // CP932 bytes of 家計, which are no UTF-8.
      {"\x89\xC6.vlm", u"\xDC89\xDCC6.vlm"},
      {"cut\xE3\x81", u"cut\xDCE3\xDC81"},
      {"overlong\xC0\xAF", u"overlong\xDCC0\xDCAF"},
      // A surrogate written as UTF-8 is no character: its bytes are kept one by one.
      {"\xED\xB2\x80", u"\xDCED\xDCB2\xDC80"},
      // A character beyond the first plane whose second half looks like a byte's mark.
      {"\xF0\x90\x82\x80\xFF", u"\U00010080\xDCFF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PathText(std::filesystem::path(c.bytes)), c.text) << c.bytes;
    EXPECT_EQ(TextPath(c.text).native(), c.bytes) << c.bytes;
  }
}

}  // namespace
}  // namespace velmora
