/*
 * Checks the text in which the column roles of CSV headers are remembered. RememberRoles takes the
 * kept text and returns a new one, with one line for each header: role names, an equals sign, the
 * header cells. FindRememberedRoles looks a header up in that text and gives its roles or nothing.
 */
#include "core/import/layout_memory.h"

#include <gtest/gtest.h>

#include "support/cp932_text.h"

namespace velmora {
namespace {

using R = ColumnRole;
using testing::Cp932;

// The last cell contains a comma, which also separates cells in the kept text. It is stored as a
// full-width comma, and a lookup with the original cell still matches.
const CsvRow kCard = {u"ご利用日", u"ご利用店名", u"ご利用金額", u"備考,メモ"};

TEST(LayoutMemory, KeepsTheRolesOfEachHeaderOnItsLine) {
  const std::string kept = Cp932(u"日付,金額=取引日,入出金\r\nmemo\r\n");
  const std::optional<std::string> first =
      RememberRoles(kept, kCard, {R::Date, R::Text, R::Amount, R::Text});
  ASSERT_TRUE(first);
  EXPECT_EQ(*first, Cp932(u"日付,金額=取引日,入出金\r\nmemo\r\n"
                          u"日付,内訳,金額,内訳=ご利用日,ご利用店名,ご利用金額,備考，メモ\r\n"));
  EXPECT_EQ(FindRememberedRoles(*first, kCard),
            (std::vector{R::Date, R::Text, R::Amount, R::Text}));

  // The same header again replaces its line in place, and the other lines stay, "memo" included.
  const std::optional<std::string> second =
      RememberRoles(*first, kCard, {R::Date, R::Text, R::Out, R::Ignore});
  ASSERT_TRUE(second);
  EXPECT_EQ(*second, Cp932(u"日付,金額=取引日,入出金\r\nmemo\r\n"
                           u"日付,内訳,支払,無視=ご利用日,ご利用店名,ご利用金額,備考，メモ\r\n"));
  EXPECT_EQ(FindRememberedRoles(*second, {u"取引日", u"入出金"}),
            (std::vector{R::Date, R::Amount}));
  EXPECT_EQ(FindRememberedRoles(*second, {u"取引日"}), std::nullopt);
  // One unknown role name makes the whole line count as not found.
  EXPECT_EQ(FindRememberedRoles(Cp932(u"日付,謎=取引日,入出金\r\n"), {u"取引日", u"入出金"}),
            std::nullopt);
  // CP932 has no é, so this header cannot be kept.
  EXPECT_EQ(RememberRoles("", {u"Café"}, {R::Text}), std::nullopt);

  // A quoted header cell of two lines.
  const CsvRow twoLines = {u"ご利用\r\n年月日", u"金額"};
  const std::optional<std::string> broken = RememberRoles("", twoLines, {R::Date, R::Amount});
  ASSERT_TRUE(broken);
  // CR and LF each become a space, so the entry stays on one line.
  EXPECT_EQ(*broken, Cp932(u"日付,金額=ご利用  年月日,金額\r\n"));
  EXPECT_EQ(FindRememberedRoles(*broken, twoLines), (std::vector{R::Date, R::Amount}));
}

TEST(LayoutMemory, KnowsNextMonthsHeaderOfTheSameCard) {
  const CsvRow october = {u"ご利用日", u"ご利用店名", u"ご利用金額", u"11月支払金額",
                          u"12月繰越残高"};
  const CsvRow november = {u"ご利用日", u"ご利用店名", u"ご利用金額", u"12月支払金額",
                           u"１月繰越残高"};
  const std::optional<std::string> first =
      RememberRoles("", october, {R::Date, R::Text, R::Ignore, R::Amount, R::Ignore});
  ASSERT_TRUE(first);
  // Month numbers are ignored, whatever their digits or width: 11月 matches 12月, and 12月 matches
  // １月.
  EXPECT_EQ(FindRememberedRoles(*first, november),
            (std::vector{R::Date, R::Text, R::Ignore, R::Amount, R::Ignore}));
  // The last cell differs in its words, not just its month.
  EXPECT_EQ(FindRememberedRoles(*first, {u"ご利用日", u"ご利用店名", u"ご利用金額", u"12月支払金額",
                                         u"1月支払手数料"}),
            std::nullopt);

  const std::optional<std::string> second =
      RememberRoles(*first, november, {R::Date, R::Text, R::Amount, R::Ignore, R::Ignore});
  ASSERT_TRUE(second);
  EXPECT_EQ(*second, Cp932(u"日付,内訳,金額,無視,無視="
                           u"ご利用日,ご利用店名,ご利用金額,12月支払金額,１月繰越残高\r\n"));
}

}  // namespace
}  // namespace velmora
