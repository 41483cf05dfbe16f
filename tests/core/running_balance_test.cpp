/*
 * Checks the sums RunningBalance gives for a ledger's entries in list order. Through gives the sum
 * up to and including one entry, and OnHandAfter adds the amount carried in and the month's
 * corrections. Sums already read are kept between calls, so after a ledger is edited ChangedFrom
 * must be called with the first changed position before the next question. A sum that cannot be
 * known is an empty optional, not zero.
 */
#include "core/balance/running_balance.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/categories/report_categories.h"

namespace velmora {
namespace {

// The category table can be empty because income and expenditure are told by the report categories
// given to RunningBalance.
Ledger LedgerOf(std::string_view bytes) { return Ledger::Parse(bytes, CategoryTable{}); }

// Pay and a bonus, food; no category of 2.
RunningBalance Household() {
  return RunningBalance(ReadReportCategories("001,pay\r\n002,bonus\r\n101,food\r\n").value());
}

// The balance is taken by reference so that what it has kept carries over from one call to the
// next, which is what the tests that edit a ledger put to the proof.
std::vector<std::optional<int64_t>> AllSums(RunningBalance& balance, const Ledger& ledger) {
  std::vector<std::optional<int64_t>> sums;
  for (size_t k = 0; k < ledger.size(); ++k) sums.push_back(balance.Through(ledger, k));
  return sums;
}

struct Case {
  const char* name;
  std::string_view bytes;
  std::vector<std::optional<int64_t>> sums;
};

constexpr std::nullopt_t kUnknown = std::nullopt;

TEST(RunningBalanceTest, AddsIncomeAndTakesAwayExpenditureInListOrder) {
  // In 2026/1/10,101 the short date moves the code one place to the left, so the twelfth character
  // is the 0 inside 101 and the 50 counts as income. The amount 1,000 is read whole although it
  // holds a comma, and an expenditure of -30 adds: 1,000 + 30 = 1,030. Code 109 begins like an
  // expenditure but is not in the list, so it adds nothing.
  const std::vector<Case> cases = {
      {"income adds", "2026/01/25,001,x,250000\r\n2026/01/26,002,y,1000\r\n", {250000, 251000}},
      {"expenditure takes away",
       "2026/01/10,101,x,50000\r\n2026/01/25,001,y,250000\r\n",
       {-50000, 200000}},
      {"past an amount that does not read the sum is not known, as the summary refuses the month",
       "2026/01/10,001,x,100\r\n2026/01/11,101,y,abc\r\n2026/01/12,001,z,5\r\n",
       {100, kUnknown, kUnknown}},
      {"an empty amount is not known either",
       "2026/01/10,001,x,100\r\n2026/01/12,101,z,\r\n",
       {100, kUnknown}},
      {"an amount that does not read in no category is left out, as the summary leaves it",
       "2026/01/10,001,x,100\r\n2026/01/11,201,y,abc\r\n2026/01/12,001,z,5\r\n",
       {100, 100, 105}},
      {"a code in no category adds nothing, whatever its first digit",
       "2026/01/10,201,x,999\r\n2026/01/11,,y,5\r\n2026/01/12,109,z,40\r\n",
       {0, 0, 0}},
      {"the kind is the line's twelfth character, as the summary reads it",
       "2026/1/10,101,x,50\r\n",
       {50}},
      {"amounts read as the summary reads them",
       "2026/01/10,001,x,1,000\r\n2026/01/11,101,y,-30\r\n",
       {1000, 1030}},
  };
  for (const Case& c : cases) {
    const Ledger ledger = LedgerOf(c.bytes);
    // A new balance for each case, since one that was used before would still hold the sums of
    // another ledger.
    RunningBalance balance = Household();
    EXPECT_EQ(AllSums(balance, ledger), c.sums) << c.name;
  }
}

TEST(RunningBalanceTest, ReadsAgainFromAChangedEntryOn) {
  Ledger ledger = LedgerOf("2026/01/01,001,a,100\r\n2026/01/02,101,b,30\r\n");
  RunningBalance balance = Household();
  EXPECT_EQ(AllSums(balance, ledger), (std::vector<std::optional<int64_t>>{100, 70}));

  ledger.Insert(1, "2026/01/01,001,c,5", u"");
  // The new entry pushes the old second one to position 2. The sum at position 0 stays 100, and
  // the rest are read again: 100 + 5 = 105, then 105 - 30 = 75.
  balance.ChangedFrom(1);
  EXPECT_EQ(AllSums(balance, ledger), (std::vector<std::optional<int64_t>>{100, 105, 75}));

  ledger.Remove(0);
  // With the first entry gone, every kept sum is wrong, so reading restarts at 0: 5, then 5 - 30 =
  // -25.
  balance.ChangedFrom(0);
  EXPECT_EQ(AllSums(balance, ledger), (std::vector<std::optional<int64_t>>{5, -25}));
}

TEST(RunningBalanceTest, ReadsOnlyAsFarAsAsked) {
  Ledger ledger = LedgerOf("2026/01/01,001,a,100\r\n2026/01/02,101,b,30\r\n");
  RunningBalance balance = Household();
  EXPECT_EQ(balance.Through(ledger, 0), 100);
  // An entry past the one asked changes without being told: the sum asked still holds.
  ledger.Insert(1, "2026/01/02,001,c,7", u"");
  balance.ChangedFrom(1);
  // 100 + 7 - 30 = 77, so the inserted entry is counted.
  EXPECT_EQ(balance.Through(ledger, 2), 77);
  // Going back to an earlier entry gives that entry's own sum, not the furthest one reached.
  EXPECT_EQ(balance.Through(ledger, 0), 100);
}

// The money on hand of a month that took over 1,000 and whose balance was corrected by +500 on
// 1/15 (from the dialog's 今の残高に合わせる).
TEST(RunningBalanceTest, CountsAMonthsCorrectionFromItsDayOn) {
  struct CorrectionCase {
    const char* name;
    std::string_view bytes;
    std::vector<std::optional<int64_t>> onHand;
  };
  // In the first case 1,000 + 100 = 1,100 and 1,100 - 30 = 1,070 on the correction's own day, then
  // 1,070 - 20 + 500 = 1,550 after it. With no later entry the last one takes the correction:
  // 1,100 - 30 + 500 = 1,570. The date 20260120 does not read, so that entry stays at 1,070 and
  // the one after it takes the 500.
  const std::vector<CorrectionCase> cases = {
      {"after the entries of its day",
       "2026/01/10,001,a,100\r\n2026/01/15,101,b,30\r\n2026/01/20,101,c,20\r\n",
       {1100, 1070, 1550}},
      {"on the last entry when none comes after its day",
       "2026/01/10,001,a,100\r\n2026/01/15,101,b,30\r\n",
       {1100, 1570}},
      {"on every entry when all come after its day",
       "2026/01/20,001,a,100\r\n2026/01/21,101,b,30\r\n",
       {1600, 1570}},
      {"not on an entry whose date does not read, unless it is the last",
       "2026/01/10,001,a,100\r\n20260120,101,b,30\r\n2026/01/21,101,c,20\r\n",
       {1100, 1070, 1550}},
  };
  const std::vector<BalanceCheckpoint> corrections{{{2026, 1}, 500, CalendarDay{2026, 1, 15}}};
  for (const CorrectionCase& c : cases) {
    const Ledger ledger = LedgerOf(c.bytes);
    RunningBalance balance(ReadReportCategories("001,pay\r\n101,food\r\n").value(), corrections);
    std::vector<std::optional<int64_t>> onHand;
    for (size_t k = 0; k < ledger.size(); ++k)
      onHand.push_back(balance.OnHandAfter(1000, ledger, k));
    EXPECT_EQ(onHand, c.onHand) << c.name;
  }
}

TEST(RunningBalanceTest, KnowsNothingPastAnAmountThatDoesNotReadWhateverTheCorrections) {
  const Ledger ledger = LedgerOf("2026/01/10,001,a,100\r\n2026/01/11,101,b,x\r\n");
  RunningBalance balance(ReadReportCategories("001,pay\r\n101,food\r\n").value(),
                         {{{2026, 1}, 500, CalendarDay{2026, 1, 1}}});
  // The correction's day is before both entries, so the first already has it: 1,000 + 100 + 500 =
  // 1,600.
  EXPECT_EQ(balance.OnHandAfter(1000, ledger, 0), 1600);
  EXPECT_EQ(balance.OnHandAfter(1000, ledger, 1), std::nullopt);
  // The entry's own sum is known here, but without the carried amount the money on hand is not.
  EXPECT_EQ(balance.OnHandAfter(std::nullopt, ledger, 0), std::nullopt);
}

}  // namespace
}  // namespace velmora
