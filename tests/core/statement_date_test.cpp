/*
 * Checks the way of a statement's date from its cell to the ledger's text. ReadStatementDate reads
 * a cell, and leaves the year 0 where the cell names none; YearBefore then finds that year from
 * the latest date known; StoredDate writes a date that has its year.
 */
#include "core/import/statement_date.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Era years count from their first year: R8 is 2018 + 8 = 2026, and 元 stands for year 1. A
// two-digit year without an era falls in the 2000s. A time or weekday after the date is ignored,
// but empty brackets refuse the cell.
TEST(ReadStatementDate, ReadsTheJapaneseForms) {
  const struct {
    std::u16string cell;
    // A year of 0 also lets 2/29 through, since whether that day exists cannot be told until the
    // year is found.
    std::optional<StatementDate> date;
  } cases[] = {
      {u"2026/10/14", StatementDate{2026, 10, 14}},
      {u"2026/1/5", StatementDate{2026, 1, 5}},
      {u"2026-01-05", StatementDate{2026, 1, 5}},
      {u"2026.1.5", StatementDate{2026, 1, 5}},
      {u"20261007", StatementDate{2026, 10, 7}},
      {u"2026年10月7日", StatementDate{2026, 10, 7}},
      {u"26/10/7", StatementDate{2026, 10, 7}},
      {u"R8.12.5", StatementDate{2026, 12, 5}},
      {u"r08/12/05", StatementDate{2026, 12, 5}},
      {u"令和8年12月5日", StatementDate{2026, 12, 5}},
      {u"令和元年5月1日", StatementDate{2019, 5, 1}},
      {u"H31.4.30", StatementDate{2019, 4, 30}},
      {u"平成31年4月30日", StatementDate{2019, 4, 30}},
      {u"S64.1.7", StatementDate{1989, 1, 7}},
      {u"２０２６／１０／１４", StatementDate{2026, 10, 14}},
      {u" 2026/10/14 12:34", StatementDate{2026, 10, 14}},
      {u"2026/10/14(水)", StatementDate{2026, 10, 14}},
      {u"2026年10月14日（水）", StatementDate{2026, 10, 14}},
      {u"10/14(水) 12:34", StatementDate{0, 10, 14}},
      {u"10/14(水)", StatementDate{0, 10, 14}},
      {u"10/14（日）", StatementDate{0, 10, 14}},
      {u"10/14", StatementDate{0, 10, 14}},
      {u"10月14日", StatementDate{0, 10, 14}},
      {u"2/29", StatementDate{0, 2, 29}},
      {u"2024/2/29", StatementDate{2024, 2, 29}},
      {u"2026/2/29", std::nullopt},
      {u"2026/13/1", std::nullopt},
      {u"2026/4/31", std::nullopt},
      {u"20261307", std::nullopt},
      {u"00000208", std::nullopt},
      {u"2026/10", std::nullopt},
      {u"2026/10/14/1", std::nullopt},
      {u"2026/10/14()", std::nullopt},
      {u"(水)", std::nullopt},
      {u"126/10/14", std::nullopt},
      {u"R0.1.1", std::nullopt},
      {u"2310", std::nullopt},
      {u"1234-56**-****-****", std::nullopt},
      {u"山田　太郎　様", std::nullopt},
      {u"", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadStatementDate(c.cell), c.date) << std::string(c.cell.begin(), c.cell.end());
  }
}

// The year found is the newest in which the day exists and is not after the latest date. 12/28
// before 2027/1/5 falls in 2026; 2/29 before 2027/3/1 goes back past 2027, 2026 and 2025 to 2024.
TEST(YearBefore, PutsTheDateOnOrBeforeTheLatest) {
  const struct {
    StatementDate date;
    StatementDate latest;
    int year;
  } cases[] = {
      {{0, 10, 14}, {2026, 11, 2}, 2026},
      {{0, 11, 2}, {2026, 11, 2}, 2026},
      {{0, 12, 28}, {2027, 1, 5}, 2026},
      {{0, 2, 29}, {2027, 3, 1}, 2024},
  };
  for (const auto& c : cases) EXPECT_EQ(YearBefore(c.date, c.latest), c.year);
}

// Month and day are padded to two digits, so 2026/1/5 becomes 2026/01/05.
TEST(StoredDate, WritesTheLedgersForm) {
  EXPECT_EQ(StoredDate({2026, 1, 5}), u"2026/01/05");
  EXPECT_EQ(StoredDate({2026, 12, 31}), u"2026/12/31");
}

}  // namespace
}  // namespace velmora
