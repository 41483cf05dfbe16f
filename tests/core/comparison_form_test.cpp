#include "core/text/comparison_form.h"

#include <gtest/gtest.h>

#include "core/text/comparison_forms.h"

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

TEST(ComparisonForms, GiveEachRecurringTextItsOwnForm) {
  ComparisonForms forms;
  const struct {
    std::u16string text;
    std::u16string expected;
  } cases[] = {
      {u"ｽｲﾄﾞｳ", u"スイドウ"}, {u"ＡＢＣ", u"abc"},        {u"ｽｲﾄﾞｳ", u"スイドウ"}, {u"", u""},
      {u"ＡＢＣ", u"abc"},     {u"スイドウ", u"スイドウ"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(forms.Of(c.text), c.expected);
  }
  // A form handed out stays as it was while many more are added.
  const std::u16string& first = forms.Of(u"ｽｲﾄﾞｳ");
  for (char16_t c = u'一'; c < u'一' + 1000; ++c) forms.Of(std::u16string(1, c) + u"店");
  EXPECT_EQ(first, u"スイドウ");
}

}  // namespace
}  // namespace velmora
