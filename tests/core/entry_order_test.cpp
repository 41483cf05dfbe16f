/*
 * Checks the date order of a ledger: SortByDate puts it in order and returns the permutation used,
 * IsInDateOrder tests for it, and DatedPosition finds where a new entry belongs in a ledger
 * already sorted. All three must agree on one rule, which is that dates compare by their CP932
 * bytes and entries of equal dates keep their order. The helpers build small ledgers whose
 * descriptions are one-letter tags, so that a whole order can be compared as one string.
 */
#include "core/ledger/entry_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/encoding/cp932.h"

namespace velmora {
namespace {

// The call to value() throws for text CP932 cannot hold, so a bad test date fails the test instead
// of giving an empty line.
std::string Line(std::u16string_view date, std::u16string_view tag) {
  return EncodeEntryLine(date, u"101", tag, u"1").value();
}

// Entries told apart by their description.
Ledger Dated(std::initializer_list<std::pair<std::u16string_view, std::u16string_view>> rows) {
  Ledger ledger;
  // Inserting at size() appends, so the ledger keeps the order in which the rows are written.
  for (const auto& [date, tag] : rows) ledger.Insert(ledger.size(), Line(date, tag), u"");
  return ledger;
}

std::u16string Tags(const Ledger& ledger) {
  std::u16string tags;
  for (size_t i = 0; i < ledger.size(); ++i) tags += ledger.Description(i);
  return tags;
}

TEST(EntryOrderTest, SortKeepsEntriesOfEqualDatesInTheirOrder) {
  Ledger entries = Dated({{u"2002/10/05", u"a"},
                          {u"2002/10/01", u"b"},
                          {u"2002/10/05", u"c"},
                          {u"2002/09/30", u"d"},
                          {u"2002/10/01", u"e"}});
  EXPECT_FALSE(IsInDateOrder(entries));
  SortByDate(entries);
  // The two entries of 10/01 stay as b, e and the two of 10/05 as a, c, behind d from September.
  EXPECT_EQ(Tags(entries), u"dbeac");
  EXPECT_TRUE(IsInDateOrder(entries));
}

// Dates in the stored form are sorted by their digits, any other date by its bytes; both
// orders must agree wherever the two kinds meet, and equal dates keep their order.
TEST(EntryOrderTest, DatesOfEveryFormSortByTheirBytes) {
  Ledger entries = Dated({{u"2002/10/05", u"a"},
                          {u"2002/10/1", u"b"},
                          {u"2002/10/05", u"c"},
                          {u"2002/1/30", u"d"},
                          {u"2002/10/05 ", u"e"},
                          {u"", u"f"},
                          {u"2002/10/1", u"g"},
                          {u"1999/12/31", u"h"},
                          {u"２００２/10/05", u"i"},
                          {u"2002/10/0a", u"j"},
                          {u"2002-10-05", u"k"},
                          {u"2002/09/30", u"l"}});
  EXPECT_FALSE(IsInDateOrder(entries));
  SortByDate(entries);
  // The empty date comes first. A hyphen is a lower byte than a slash, so k precedes every 2002/
  // date, and a slash is lower than 0, so 2002/1/30 precedes 2002/10/05. The trailing blank puts e
  // right after the equal dates a and c, and the full-width digits of i start with a byte above
  // all ASCII.
  EXPECT_EQ(Tags(entries), u"fhkldacejbgi");
  EXPECT_TRUE(IsInDateOrder(entries));
}

TEST(EntryOrderTest, OrderCheckComparesUnpackedDatesByTheirBytes) {
  // 2002/10/1 counts as later than 2002/10/05, since the bytes 1 and 0 decide before the length
  // does.
  EXPECT_FALSE(IsInDateOrder(Dated({{u"2002/10/1", u"a"}, {u"2002/10/05", u"b"}})));
  EXPECT_TRUE(IsInDateOrder(Dated({{u"2002/10/05", u"a"}, {u"2002/10/1", u"b"}})));
  EXPECT_FALSE(IsInDateOrder(Dated({{u"2002/10/05", u"a"}, {u"2002/10/04", u"b"}})));
  EXPECT_FALSE(IsInDateOrder(Dated({{u"2003/01/01", u"a"}, {u"2002/12/31", u"b"}})));
}

// Across years and months the packed dates differ in more than their last byte.
TEST(EntryOrderTest, SortsAcrossYearsMonthsAndDays) {
  Ledger entries = Dated({{u"2026/01/10", u"a"},
                          {u"2025/12/31", u"b"},
                          {u"2026/01/09", u"c"},
                          {u"1999/01/10", u"d"},
                          {u"2026/11/01", u"e"},
                          {u"2026/01/10", u"f"},
                          {u"2100/02/01", u"g"}});
  SortByDate(entries);
  EXPECT_EQ(Tags(entries), u"dbcafeg");
}

// Many entries of few dates, as a ledger has, against a stable sort of the dates' bytes: dates
// that differ in one byte of the packed date or in several, with dates that are not packed
// among them; the reordering given says where each entry came from.
TEST(EntryOrderTest, SortAgreesWithAStableSortOfTheDatesBytes) {
  // The order of this list matters, because each round draws from its first few forms: three
  // differ in the day alone, the fourth brings another month, the fifth and sixth other years, and
  // the last three are not in the stored form.
  const std::u16string_view dateForms[] = {u"2026/12/01", u"2026/12/31", u"2026/12/15",
                                           u"2026/11/30", u"2025/12/15", u"1999/01/01",
                                           u"2026/12/1",  u"",           u"2026-12-15"};
  for (const size_t forms : {3, 4, 6, 9}) {
    // A fixed seed gives the same sequence on every run, so a failure can be repeated.
    std::mt19937 random(static_cast<unsigned>(forms));
    Ledger entries;
    // Each date's bytes with the index it was inserted at; after the stable sort the second
    // members are the permutation SortByDate has to return.
    std::vector<std::pair<std::string, size_t>> expected;
    for (size_t i = 0; i < 3000; ++i) {
      const std::u16string_view date = dateForms[random() % forms];
      entries.Insert(i, Line(date, u"x"), u"");
      expected.emplace_back(EncodeCp932(date).value(), i);
    }
    std::stable_sort(expected.begin(), expected.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // SortByDate rearranges the ledger in place, so the copy is needed to look up lines by their
    // old index.
    const Ledger before = entries;
    const Permutation order = SortByDate(entries);
    ASSERT_EQ(order.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) {
      // order[k] is the old index of the entry now at k. Comparing it also proves that ties are
      // stable, which the lines cannot show, as entries of one date have identical lines here.
      ASSERT_EQ(order[k], expected[k].second) << "forms " << forms << " at " << k;
      ASSERT_EQ(entries.LineBytes(k), before.LineBytes(order[k]));
    }
  }
}

TEST(EntryOrderTest, EqualDatesCountAsInOrder) {
  EXPECT_TRUE(IsInDateOrder(Dated({{u"2002/10/05", u"a"}, {u"2002/10/05", u"b"}})));
  EXPECT_TRUE(IsInDateOrder(Ledger()));
}

TEST(EntryOrderTest, DatedPositionMatchesPuttingInAndStablySorting) {
  const Ledger sorted = Dated({{u"2002/10/01", u"a"},
                               {u"2002/10/03", u"b"},
                               {u"2002/10/03", u"c"},
                               {u"2002/10/03", u"d"},
                               {u"2002/10/07", u"e"}});
  // These fall before the first entry, on it, in a gap, on the date held three times, on the last
  // entry and after it.
  const std::u16string_view dates[] = {u"2002/09/01", u"2002/10/01", u"2002/10/02",
                                       u"2002/10/03", u"2002/10/07", u"2002/12/31"};
  for (std::u16string_view date : dates) {
    // The wanted index only matters among entries of the same date. For 2002/10/03, wanted 0 gives
    // position 1, before b; wanted 2 stays 2, between b and c; wanted 5 gives 4, after d.
    for (size_t wanted = 0; wanted <= sorted.size(); ++wanted) {
      Ledger expected = sorted;
      expected.Insert(wanted, Line(date, u"N"), u"");
      SortByDate(expected);
      Ledger placed = sorted;
      const size_t at = DatedPosition(sorted, EncodeCp932(date).value(), wanted);
      placed.Insert(at, Line(date, u"N"), u"");
      EXPECT_EQ(Tags(placed), Tags(expected)) << "wanted " << wanted;
    }
  }
}

TEST(EntryOrderTest, AppendingGoesAfterTheEntriesOfItsDate) {
  const Ledger sorted = Dated(
      {{u"2002/10/01", u"a"}, {u"2002/10/03", u"b"}, {u"2002/10/03", u"c"}, {u"2002/10/07", u"d"}});
  // Asking for size() means appending: the entry goes behind b and c but still before d. A date
  // later than all others gives size() itself, which Insert accepts as the end.
  EXPECT_EQ(DatedPosition(sorted, "2002/10/03", sorted.size()), 3u);
  EXPECT_EQ(DatedPosition(sorted, "2002/10/08", sorted.size()), 4u);
  EXPECT_EQ(DatedPosition(Ledger(), "2002/10/08", 0), 0u);
}

}  // namespace
}  // namespace velmora
