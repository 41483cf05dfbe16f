#include "core/balance/running_balance.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/categories/report_categories.h"

namespace velmora {
namespace {

Ledger LedgerOf(std::string_view bytes) { return Ledger::Parse(bytes, CategoryTable{}); }

// Pay and a bonus, food; no category of 2.
RunningBalance Household() {
  return RunningBalance(ReadReportCategories("001,pay\r\n002,bonus\r\n101,food\r\n").value());
}

std::vector<int64_t> AllSums(RunningBalance& balance, const Ledger& ledger) {
  std::vector<int64_t> sums;
  for (size_t k = 0; k < ledger.size(); ++k) sums.push_back(balance.Through(ledger, k));
  return sums;
}

struct Case {
  const char* name;
  std::string_view bytes;
  std::vector<int64_t> sums;
};

TEST(RunningBalanceTest, AddsIncomeAndTakesAwayExpenditureInListOrder) {
  const std::vector<Case> cases = {
      {"income adds", "2026/01/25,001,x,250000\r\n2026/01/26,002,y,1000\r\n", {250000, 251000}},
      {"expenditure takes away",
       "2026/01/10,101,x,50000\r\n2026/01/25,001,y,250000\r\n",
       {-50000, 200000}},
      {"an amount that does not read adds nothing",
       "2026/01/10,001,x,100\r\n2026/01/11,101,y,abc\r\n2026/01/12,101,z,\r\n",
       {100, 100, 100}},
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
    RunningBalance balance = Household();
    EXPECT_EQ(AllSums(balance, ledger), c.sums) << c.name;
  }
}

TEST(RunningBalanceTest, ReadsAgainFromAChangedEntryOn) {
  Ledger ledger = LedgerOf("2026/01/01,001,a,100\r\n2026/01/02,101,b,30\r\n");
  RunningBalance balance = Household();
  EXPECT_EQ(AllSums(balance, ledger), (std::vector<int64_t>{100, 70}));

  ledger.Insert(1, "2026/01/01,001,c,5", u"");
  balance.ChangedFrom(1);
  EXPECT_EQ(AllSums(balance, ledger), (std::vector<int64_t>{100, 105, 75}));

  ledger.Remove(0);
  balance.ChangedFrom(0);
  EXPECT_EQ(AllSums(balance, ledger), (std::vector<int64_t>{5, -25}));
}

TEST(RunningBalanceTest, ReadsOnlyAsFarAsAsked) {
  Ledger ledger = LedgerOf("2026/01/01,001,a,100\r\n2026/01/02,101,b,30\r\n");
  RunningBalance balance = Household();
  EXPECT_EQ(balance.Through(ledger, 0), 100);
  // An entry past the one asked changes without being told: the sum asked still holds.
  ledger.Insert(1, "2026/01/02,001,c,7", u"");
  balance.ChangedFrom(1);
  EXPECT_EQ(balance.Through(ledger, 2), 77);
  EXPECT_EQ(balance.Through(ledger, 0), 100);
}

}  // namespace
}  // namespace velmora
