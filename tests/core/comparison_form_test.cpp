#include "core/text/comparison_form.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ComparisonForm, FoldsWidthCompatibilityFormsAndCase) {
  const struct {
    std::u16string text;
    std::u16string expected;
  } cases[] = {
      {u"", u""},
      {u"ｽｲﾄﾞｳﾘﾖｳｷﾝ", u"スイドウリヨウキン"},
      {u"ﾃﾞﾋﾞｯﾄ　ﾌｧﾐﾘｰﾏｰﾄ", u"デビット ファミリーマート"},
      {u"ＡＢＣストア１２３", u"abcストア123"},
      {u"Amazon.co.jp", u"amazon.co.jp"},
      {u"Straße", u"strasse"},
      {u"㈱ひかり堂", u"(株)ひかり堂"},
      {u"①番線", u"1番線"},
      {u"書店　ひかり堂", u"書店 ひかり堂"},
      // The wave dash and the minus sign have no compatibility form; their full-width
      // neighbours fold to ASCII.
      {u"〜−", u"〜−"},
      {u"～－", u"~-"},
      // The mark of a byte that was no CP932 character passes through.
      {u"a\xDC81Ｂ",
       u"a\xDC81"
       u"b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ComparisonForm(c.text), c.expected);
  }
}

TEST(ComparisonForm, GrowsForTextsThatLengthen) {
  // Each era sign becomes two characters.
  const std::u16string signs(200, u'㍻');
  std::u16string expected;
  for (int i = 0; i < 200; ++i) expected += u"平成";
  EXPECT_EQ(ComparisonForm(signs), expected);
}

}  // namespace
}  // namespace velmora
