/*
 * Checks how rows of a statement are marked New, Duplicate or Similar against the entries of a
 * ledger. Each test gives CP932 ledger lines to a DuplicateCheck, builds ImportRow values from
 * StatementEntry values, and lets Mark write the verdict and the tick into those rows in place.
 * The ledger lines go in before Mark, and the rows are looked at after it.
 */
#include "core/import/duplicate_check.h"

#include <gtest/gtest.h>

#include "core/import/import_row.h"
#include "support/cp932_text.h"

namespace velmora {
namespace {

using testing::Cp932;

std::vector<ImportRow> Rows(const std::vector<StatementEntry>& entries) {
  return RowsOfEntries(entries);
}

// The year matches the 2026 of the ledger lines below. The closing false makes the entry money
// out; a test that needs money in spells the entry out with true.
StatementEntry Entry(int month, int day, std::u16string description, int32_t amount) {
  return {0, {2026, month, day}, std::move(description), amount, false};
}

std::vector<RowVerdict> Verdicts(const std::vector<ImportRow>& rows) {
  std::vector<RowVerdict> verdicts;
  for (const ImportRow& row : rows) verdicts.push_back(row.verdict);
  return verdicts;
}

TEST(DuplicateCheck, CountsEqualRowsSoThatTwoRidesStayTwo) {
  const std::vector<StatementEntry> statement = {Entry(10, 14, u"ＪＲ東日本", 180),
                                                 Entry(10, 14, u"ＪＲ東日本", 180),
                                                 Entry(10, 20, u"書店", 990)};
  DuplicateCheck empty;
  std::vector<ImportRow> first = Rows(statement);
  empty.Mark(first);
  EXPECT_EQ(Verdicts(first), (std::vector{RowVerdict::New, RowVerdict::New, RowVerdict::New}));

  // The ledger after the first import: a second import adds nothing.
  DuplicateCheck after;
  // The second line writes JR in ASCII letters, yet both rides are found, so the width of letters
  // makes no difference.
  after.AddLedger(
      Cp932(u"2026/10/14,105,ＪＲ東日本,180\r\n2026/10/14,105,JR東日本,180\r\n"
            u"2026/10/20,107,書店,990\r\n"));
  std::vector<ImportRow> second = Rows(statement);
  after.Mark(second);
  EXPECT_EQ(Verdicts(second),
            (std::vector{RowVerdict::Duplicate, RowVerdict::Duplicate, RowVerdict::Duplicate}));
  EXPECT_FALSE(second[0].ticked);

  // One ride typed by hand: the other one is new.
  DuplicateCheck typed;
  // One ledger line accounts for one row. The first ride uses it up, so the second, though equal
  // in date and amount, is New and not even Similar.
  typed.AddLine(Cp932(u"2026/10/14,105,ＪＲ東日本,180"));
  std::vector<ImportRow> third = Rows(statement);
  typed.Mark(third);
  EXPECT_EQ(Verdicts(third),
            (std::vector{RowVerdict::Duplicate, RowVerdict::New, RowVerdict::New}));
  EXPECT_TRUE(third[1].ticked);
}

TEST(DuplicateCheck, MarksTheSameAmountWithinThreeDaysAsSimilar) {
  DuplicateCheck check;
  check.AddLedger(Cp932(u"2026/10/05,101,スーパー,2180\r\n"));
  // Counted from 10/05, 10/08 and 10/02 are three days away and still Similar, while 10/09 is four
  // days away and New. The last row has the right day but is 1 yen off.
  std::vector<ImportRow> rows = Rows({Entry(10, 8, u"ﾏﾙｴﾂ", 2180), Entry(10, 9, u"ﾏﾙｴﾂ", 2180),
                                      Entry(10, 2, u"ﾏﾙｴﾂ", 2180), Entry(10, 5, u"ﾏﾙｴﾂ", 2181)});
  check.Mark(rows);
  EXPECT_EQ(Verdicts(rows), (std::vector{RowVerdict::Similar, RowVerdict::New, RowVerdict::Similar,
                                         RowVerdict::New}));
  EXPECT_FALSE(rows[0].ticked);
  EXPECT_EQ(ReasonText(rows[0]), u"似た項目: 10/05 スーパー 2,180 と同じ金額");
  EXPECT_EQ(CountsText(rows, 0),
            u"取り込む 2 件 / 重複 0 件 / 似た項目 2 件 / 除外 0 件 / 読めない行 0 件");
}

TEST(DuplicateCheck, ComparesOnlyEntriesOfTheSameDirection) {
  DuplicateCheck check;
  // The category code gives the direction: 001 and 002 are money in, 107 is money out whatever the
  // sign of its amount.
  check.AddLedger(
      Cp932(u"2026/11/05,001,振替,10000\r\n2026/11/06,002,入金,3000\r\n"
            u"2026/11/10,107,書店,-1200\r\n"));
  const struct {
    StatementEntry entry;
    RowVerdict verdict;
  } cases[] = {
      {Entry(11, 5, u"振替", 10000), RowVerdict::New},
      {{0, {2026, 11, 5}, u"振替", 10000, true}, RowVerdict::Duplicate},
      {Entry(11, 6, u"振込", 3000), RowVerdict::New},
      {{0, {2026, 11, 7}, u"振込", 3000, true}, RowVerdict::Similar},
      // A card's refund is money out, as the ledger stores it.
      {Entry(11, 10, u"書店", -1200), RowVerdict::Duplicate},
      {Entry(11, 11, u"ｼｮﾃﾝ", -1200), RowVerdict::Similar},
  };
  for (const auto& c : cases) {
    // Mark starts from the whole ledger each time: the line of 11/10 that the refund matched is
    // there again for the next case.
    std::vector<ImportRow> rows = Rows({c.entry});
    check.Mark(rows);
    EXPECT_EQ(rows[0].verdict, c.verdict) << rows[0].entry.date.day;
  }
}

TEST(DuplicateCheck, ComparesAcrossTheEndOfAMonth) {
  DuplicateCheck check;
  check.AddLine(Cp932(u"2026/10/30,101,スーパー,500"));
  // From 10/30 to 11/02 is three days, though the day numbers alone are 28 apart.
  std::vector<ImportRow> rows = Rows({Entry(11, 2, u"ﾏﾙｴﾂ", 500)});
  check.Mark(rows);
  EXPECT_EQ(Verdicts(rows), std::vector{RowVerdict::Similar});
}

}  // namespace
}  // namespace velmora
