/*
 * Checks how LedgerMonth is read from a file name and written as one, how it steps to its
 * neighbours and how it compares. The tests are tables of values, and the paths in them need not
 * exist. Years run from 0 to 9999 and months from 1 to 12; what falls outside gives nullopt, both
 * in reading a name and in stepping.
 */
#include "core/folder/ledger_month.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

TEST(LedgerMonthTest, ReadsTheMonthOfALedgerName) {
  struct Case {
    const char* path;
    std::optional<LedgerMonth> month;
  };
  // Just the last part of the path counts: broken bytes in the folder's name do no harm, while a
  // trailing slash leaves no file name at all. The name must be exactly six digits and the
  // extension, whose case is free.
  for (const Case& c : std::vector<Case>{
           {"/home/a/200210.vlm", LedgerMonth{2002, 10}},
           {"200201.vlm", LedgerMonth{2002, 1}},
           {"/x/199912.vlm", LedgerMonth{1999, 12}},
           {"/x/000001.vlm", LedgerMonth{0, 1}},
           {"/x/000101.vlm", LedgerMonth{1, 1}},
           {"/x/000100.vlm", std::nullopt},
           {"/x/999912.vlm", LedgerMonth{9999, 12}},
           {"/x/200210.VLM", LedgerMonth{2002, 10}},
           {"/x/200210.Vlm", LedgerMonth{2002, 10}},
           {"/x/200200.vlm", std::nullopt},
           {"/x/200213.vlm", std::nullopt},
           {"/x/202413.vlm", std::nullopt},
           {"/x/20021.vlm", std::nullopt},
           {"/x/2002100.vlm", std::nullopt},
           {"/x/2002a0.vlm", std::nullopt},
           {"/x/2026-12.vlm", std::nullopt},
           {"/x/202612.txt", std::nullopt},
           {"/x/202612.vlm.bak", std::nullopt},
           {"/x/202612.vlmx", std::nullopt},
           {"/x/家計202612.vlm", std::nullopt},
           {"/x/家計簿.vlm", std::nullopt},
           {"/x/202612.vlm/", std::nullopt},
           {"/x/\xff\xfe.vlm", std::nullopt},
           {"/x/20261\xff.vlm", std::nullopt},
           {"/\xff\xfe/202612.vlm", LedgerMonth{2026, 12}},
           {"", std::nullopt},
       }) {
    EXPECT_EQ(LedgerMonth::FromFileName(c.path), c.month) << c.path;
  }
}

TEST(LedgerMonthTest, NamesTheMonthsLedger) {
  struct Case {
    LedgerMonth month;
    const char* name;
  };
  // The year is padded to four digits, so 987 gives 098703 and the name keeps the six digits that
  // FromFileName asks for.
  for (const Case& c : std::vector<Case>{{{2002, 1}, "200201.vlm"},
                                         {{2002, 12}, "200212.vlm"},
                                         {{987, 3}, "098703.vlm"},
                                         {{0, 1}, "000001.vlm"},
                                         {{9999, 12}, "999912.vlm"}}) {
    EXPECT_EQ(c.month.FileName(), c.name);
  }
}

TEST(LedgerMonthTest, StepsToTheMonthBeforeAndAfter) {
  struct Case {
    LedgerMonth month;
    std::optional<LedgerMonth> previous;
    std::optional<LedgerMonth> next;
  };
  // Year 0 is a year like the others: January of year 1 steps back to {0, 12}, and {0, 1} is the
  // first month with nothing before it.
  for (const Case& c : std::vector<Case>{
           {{2026, 12}, LedgerMonth{2026, 11}, LedgerMonth{2027, 1}},
           {{2027, 1}, LedgerMonth{2026, 12}, LedgerMonth{2027, 2}},
           {{2026, 6}, LedgerMonth{2026, 5}, LedgerMonth{2026, 7}},
           {{1, 1}, LedgerMonth{0, 12}, LedgerMonth{1, 2}},
           {{0, 1}, std::nullopt, LedgerMonth{0, 2}},
           {{9999, 12}, LedgerMonth{9999, 11}, std::nullopt},
       }) {
    EXPECT_EQ(c.month.Previous(), c.previous) << c.month.FileName();
    EXPECT_EQ(c.month.Next(), c.next) << c.month.FileName();
  }
}

TEST(LedgerMonthTest, MonthsCompareInCalendarOrder) {
  // The year decides before the month, or 12 would put December 2026 after January 2027.
  EXPECT_LT((LedgerMonth{2026, 12}), (LedgerMonth{2027, 1}));
  EXPECT_LT((LedgerMonth{2027, 1}), (LedgerMonth{2027, 2}));
  EXPECT_EQ((LedgerMonth{2027, 1}), (LedgerMonth{2027, 1}));
}

}  // namespace
}  // namespace velmora
