#include "core/ledger/entry_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

// Entries told apart by their description.
std::vector<Entry> Dated(
    std::initializer_list<std::pair<std::u16string_view, std::u16string_view>> rows) {
  std::vector<Entry> entries;
  for (const auto& [date, tag] : rows)
    entries.push_back(Entry::FromFields(date, u"101", tag, u"1", u""));
  return entries;
}

std::u16string Tags(const std::vector<Entry>& entries) {
  std::u16string tags;
  for (const Entry& entry : entries) tags += entry.description();
  return tags;
}

TEST(EntryOrderTest, SortKeepsEntriesOfEqualDatesInTheirOrder) {
  std::vector<Entry> entries = Dated({{u"2002/10/05", u"a"},
                                      {u"2002/10/01", u"b"},
                                      {u"2002/10/05", u"c"},
                                      {u"2002/09/30", u"d"},
                                      {u"2002/10/01", u"e"}});
  EXPECT_FALSE(IsInDateOrder(entries));
  SortByDate(entries);
  EXPECT_EQ(Tags(entries), u"dbeac");
  EXPECT_TRUE(IsInDateOrder(entries));
}

TEST(EntryOrderTest, EqualDatesCountAsInOrder) {
  EXPECT_TRUE(IsInDateOrder(Dated({{u"2002/10/05", u"a"}, {u"2002/10/05", u"b"}})));
  EXPECT_TRUE(IsInDateOrder({}));
}

TEST(EntryOrderTest, DatedPositionMatchesPuttingInAndStablySorting) {
  const std::vector<Entry> sorted = Dated({{u"2002/10/01", u"a"},
                                           {u"2002/10/03", u"b"},
                                           {u"2002/10/03", u"c"},
                                           {u"2002/10/03", u"d"},
                                           {u"2002/10/07", u"e"}});
  const std::u16string_view dates[] = {u"2002/09/01", u"2002/10/01", u"2002/10/02",
                                       u"2002/10/03", u"2002/10/07", u"2002/12/31"};
  for (std::u16string_view date : dates) {
    for (size_t wanted = 0; wanted <= sorted.size(); ++wanted) {
      std::vector<Entry> expected = sorted;
      expected.insert(expected.begin() + static_cast<ptrdiff_t>(wanted),
                      Entry::FromFields(date, u"101", u"N", u"1", u""));
      SortByDate(expected);
      std::vector<Entry> placed = sorted;
      const size_t at = DatedPosition(sorted, date, wanted);
      placed.insert(placed.begin() + static_cast<ptrdiff_t>(at),
                    Entry::FromFields(date, u"101", u"N", u"1", u""));
      EXPECT_EQ(Tags(placed), Tags(expected)) << "wanted " << wanted;
    }
  }
}

TEST(EntryOrderTest, AppendingGoesAfterTheEntriesOfItsDate) {
  const std::vector<Entry> sorted = Dated(
      {{u"2002/10/01", u"a"}, {u"2002/10/03", u"b"}, {u"2002/10/03", u"c"}, {u"2002/10/07", u"d"}});
  EXPECT_EQ(DatedPosition(sorted, u"2002/10/03", sorted.size()), 3u);
  EXPECT_EQ(DatedPosition(sorted, u"2002/10/08", sorted.size()), 4u);
  EXPECT_EQ(DatedPosition({}, u"2002/10/08", 0), 0u);
}

}  // namespace
}  // namespace velmora
