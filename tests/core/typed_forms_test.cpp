/*
 * Checks how text typed by the user is brought into the ledger's form: full-width digits and signs
 * become ASCII, and a date is completed and padded.
 */
#include "core/text/typed_forms.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace velmora {
namespace {

TEST(TypedFormsTest, FullWidthDigitsAndSignsBecomeAscii) {
  const struct {
    std::u16string typed;
    std::u16string ascii;
  } cases[] = {
      {u"０１２３４５６７８９", u"0123456789"},
      {u"２０２６／１２／５", u"2026/12/5"},
      {u"－１，２００", u"-1,200"},
      {u"1２3", u"123"},
      // Other full-width characters, half-width kana and the wave dash stay as typed.
      {u"１２．５円ｶﾅ〜", u"12．5円ｶﾅ〜"},
      {u"", u""},
  };
  for (const auto& c : cases) EXPECT_EQ(ToAsciiDigitsAndSigns(c.typed), c.ascii);
}

// A year that is typed wins over the fallback, and a one-digit year is taken in the 2000s: 2/10/5
// is 2002/10/05. Spaces around the parts are dropped. Without a fallback 12/5 gives no date, and
// hyphens are not accepted as separators.
TEST(TypedFormsTest, MonthAndDayTakeTheFallbackYear) {
  const struct {
    std::u16string typed;
    std::u16string year;
    std::optional<std::u16string> date;
  } cases[] = {
      {u"12/5", u"2026", u"2026/12/05"},       {u"１２／５", u"2026", u"2026/12/05"},
      {u" 1 / 31 ", u"2024", u"2024/01/31"},   {u"2/10/5", u"2026", u"2002/10/05"},
      {u"2026/12/05", u"1999", u"2026/12/05"}, {u"12/5", u"", std::nullopt},
      {u"5", u"2026", std::nullopt},           {u"12/", u"2026", std::nullopt},
      {u"2026-12-05", u"2026", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadTypedDate(c.typed, c.year), c.date)
        << std::string(c.typed.begin(), c.typed.end());
  }
}

}  // namespace
}  // namespace velmora
