#include "core/import/default_memory.h"

#include <gtest/gtest.h>

#include "core/import/layout_memory.h"
#include "support/cp932_text.h"

namespace velmora {
namespace {

using testing::Cp932;

// A file as the import window wrote it before it kept the defaults: one layout.
const std::string kLayoutOnly = Cp932(u"日付,金額=取引日,入出金\r\n");

TEST(DefaultMemory, KeepsEachDirectionOnItsOwnLineBesideTheLayouts) {
  EXPECT_EQ(FindRememberedDefaults(kLayoutOnly).out, u"");
  EXPECT_EQ(FindRememberedDefaults(kLayoutOnly).in, u"");

  const std::optional<std::string> first = RememberDefaults(kLayoutOnly, {u"101", u"001"});
  ASSERT_TRUE(first);
  EXPECT_EQ(*first, Cp932(u"日付,金額=取引日,入出金\r\n既定の支払=101\r\n既定の入金=001\r\n"));
  EXPECT_EQ(FindRememberedDefaults(*first).out, u"101");
  EXPECT_EQ(FindRememberedDefaults(*first).in, u"001");
  // The layouts read as before.
  EXPECT_EQ(FindRememberedRoles(*first, {u"取引日", u"入出金"}),
            (std::vector{ColumnRole::Date, ColumnRole::Amount}));

  // A new choice takes the old one's line; a direction without a category keeps its line, and a
  // second line of a direction, written by hand, goes.
  const std::optional<std::string> second =
      RememberDefaults(*first + Cp932(u"既定の支払=105\r\n") +
                           RememberRoles("", {u"日"}, {ColumnRole::Date}).value(),
                       {u"月収入", u""});
  ASSERT_TRUE(second);
  EXPECT_EQ(*second, Cp932(u"日付,金額=取引日,入出金\r\n既定の支払=月収入\r\n既定の入金=001\r\n"
                           u"日付=日\r\n"));
  EXPECT_EQ(RememberDefaults("", {u"Café", u""}), std::nullopt);
}

TEST(DefaultMemory, OffersARememberedCodeOnlyWhileItsCategoryIsThere) {
  const CategoryTable table{
      {{u"001", u"給料"}, {u"101", u"食費"}, {u"002", u"賞与"}, {u"102", u"交通費"}}, true};
  const struct {
    DefaultCodes remembered;
    std::u16string out;
    std::u16string in;
  } cases[] = {
      {{u"102", u"002"}, u"102", u"002"},
      // Nothing remembered, a category gone, a code of the other direction: the first of each.
      {{u"", u""}, u"101", u"001"},
      {{u"109", u"009"}, u"101", u"001"},
      {{u"002", u"102"}, u"101", u"001"},
  };
  for (const auto& c : cases) {
    const DefaultCodes offered = OfferedDefaults(table, c.remembered);
    EXPECT_EQ(offered.out, c.out);
    EXPECT_EQ(offered.in, c.in);
  }
  const DefaultCodes none =
      OfferedDefaults(CategoryTable{{{u"101", u"食費"}}, true}, {u"", u"001"});
  EXPECT_EQ(none.out, u"101");
  EXPECT_EQ(none.in, u"");
}

}  // namespace
}  // namespace velmora
