/*
 * Checks how a ledger is given its month, how a date typed without a year gets one, and whether a
 * ledger already holds a set of fixed entries. Ledgers are parsed from short CP932 texts by
 * Entries. Today and the reference month are passed in, which keeps the results independent of the
 * clock.
 */
#include "core/folder/month_of_ledger.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/categories/category_table.h"
#include "core/fixed_entries/fixed_entries_in_ledger.h"
#include "support/cp932_text.h"

namespace velmora {
namespace {

using testing::Cp932;

Ledger Entries(std::u16string_view lines) { return Ledger::Parse(Cp932(lines), CategoryTable()); }

TEST(MonthOfLedgerTest, TakesTheNameThenTheEntriesThenToday) {
  // The file name 202612 wins over a January entry. Without such a name the entries are counted:
  // one in 2026/11 against two in 2026/12 gives December. With one each, the later month wins,
  // wherever its entry stands.
  const LedgerMonth today{2027, 1};
  const struct {
    const char* what;
    const char* path;
    std::u16string lines;
    LedgerMonth month;
  } cases[] = {
      {"the name, whatever the entries", "/l/202612.vlm", u"2027/01/03,101,x,1\r\n", {2026, 12}},
      {"the month of most entries",
       "/l/家計.vlm",
       u"2026/11/30,101,x,1\r\n2026/12/01,101,x,1\r\n2026/12/25,101,x,1\r\n",
       {2026, 12}},
      {"the later of months with as many",
       "/l/家計.vlm",
       u"2026/12/01,101,x,1\r\n2026/11/30,101,x,1\r\n",
       {2026, 12}},
      {"dates that do not read count for nothing",
       "",
       u"x,101,x,1\r\n2026/13/01,101,x,1\r\n2026/10/02,101,x,1\r\n",
       {2026, 10}},
      {"no entries, no name: today", "", u"", {2027, 1}},
      {"no dated entry: today", "/l/家計.vlm", u"abc,101,x,1\r\n", {2027, 1}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MonthOfLedger(c.path, Entries(c.lines), today), c.month) << c.what;
  }
}

TEST(YearForTypedDateTest, TakesTheYearNearestToTheReference) {
  // Distance is counted in months. From 2027/1, August 2026 is 5 back and August 2027 is 7 ahead,
  // so 8/5 gets 2026. At 6 both ways the reference's own year stays: 7/5 from 2027/1 gives 2027,
  // and 6/5 from 2026/12 gives 2026. Text that is no month and day gets the reference's year too.
  const struct {
    std::u16string typed;
    LedgerMonth reference;
    std::u16string year;
  } cases[] = {
      {u"12/31", {2027, 1}, u"2026"},     {u"12/1", {2027, 1}, u"2026"},
      {u"１２／１", {2027, 1}, u"2026"},  {u"1/5", {2026, 12}, u"2027"},
      {u"1/5", {2027, 1}, u"2027"},       {u"6/5", {2027, 1}, u"2027"},
      {u"7/5", {2027, 1}, u"2027"},       {u"8/5", {2027, 1}, u"2026"},
      {u"6/5", {2026, 12}, u"2026"},      {u"5/5", {2026, 12}, u"2027"},
      {u"13/5", {2027, 1}, u"2027"},      {u"x/5", {2027, 1}, u"2027"},
      {u"2026/12/5", {2027, 1}, u"2027"}, {u"", {2027, 1}, u"2027"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(YearForTypedDate(c.typed, c.reference), c.year) << Cp932(c.typed);
  }
}

std::vector<DatedFixedEntry> Fixed() {
  return {{u"2026/12/25", u"001", u"給料", u"285000"}, {u"2026/12/31", u"107", u"家賃", u"80000"}};
}

TEST(LedgerHoldsFixedEntriesTest, HoldsThemWhenEachStandsWithAllItsFields) {
  // Other entries may stand among the fixed ones. A fixed entry that differs in amount, day, code
  // or description counts as absent, and one absent entry makes the answer false.
  const struct {
    const char* what;
    std::u16string lines;
    bool holds;
  } cases[] = {
      {"both, among others",
       u"2026/12/01,101,x,1\r\n2026/12/25,001,給料,285000\r\n2026/12/31,107,家賃,80000\r\n", true},
      {"one only", u"2026/12/25,001,給料,285000\r\n", false},
      {"another amount", u"2026/12/25,001,給料,285000\r\n2026/12/31,107,家賃,81000\r\n", false},
      {"another day", u"2026/12/25,001,給料,285000\r\n2026/12/30,107,家賃,80000\r\n", false},
      {"another code", u"2026/12/25,001,給料,285000\r\n2026/12/31,106,家賃,80000\r\n", false},
      {"another description", u"2026/12/25,001,給料,285000\r\n2026/12/31,107,家,80000\r\n", false},
      {"another month", u"2026/11/25,001,給料,285000\r\n2026/11/30,107,家賃,80000\r\n", false},
      {"none", u"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LedgerHoldsFixedEntries(Entries(c.lines), Fixed()), c.holds) << c.what;
  }
}

TEST(LedgerHoldsFixedEntriesTest, AnEntryThatStandsTwiceMustStandTwice) {
  // The two are identical, so a separate search for each would find the same ledger line twice and
  // answer true.
  const std::vector<DatedFixedEntry> twice = {{u"2026/12/01", u"101", u"x", u"1"},
                                              {u"2026/12/01", u"101", u"x", u"1"}};
  EXPECT_FALSE(LedgerHoldsFixedEntries(Entries(u"2026/12/01,101,x,1\r\n"), twice));
  EXPECT_TRUE(
      LedgerHoldsFixedEntries(Entries(u"2026/12/01,101,x,1\r\n2026/12/01,101,x,1\r\n"), twice));
  // An empty list is not held, although a bare check that nothing is missing would say it is.
  EXPECT_FALSE(LedgerHoldsFixedEntries(Entries(u"2026/12/01,101,x,1\r\n"), {}));
}

}  // namespace
}  // namespace velmora
