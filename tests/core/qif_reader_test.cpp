/*
 * Feeds QIF text held in memory to ReadQif and compares the entries and the count of unreadable
 * records, then passes such a reading through RowsOfNamedEntries to see category names become
 * codes. Header detection by LooksLikeQif is checked apart from both.
 */
#include "core/import/qif_reader.h"

#include <gtest/gtest.h>

#include "core/import/statement_date.h"
#include "support/cp932_text.h"

namespace velmora {
namespace {

// The amount has no sign here: the direction is in income, so T-2,310.00 is expected as 2310 with
// income false.
struct Expected {
  std::u16string date;
  std::u16string description;
  int32_t amount;
  bool income;
  std::u16string category;
};

void ExpectEntries(const NamedEntries& reading, const std::vector<Expected>& expected) {
  // Stops before the loop can index past the shorter list. It returns from this helper only, so
  // the calling test still goes on to its later checks.
  ASSERT_EQ(reading.entries.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const NamedEntry& qif = reading.entries[i];
    EXPECT_EQ(StoredDate(qif.entry.date), expected[i].date) << i;
    EXPECT_EQ(qif.entry.description, expected[i].description) << i;
    EXPECT_EQ(qif.entry.amount, expected[i].amount) << i;
    EXPECT_EQ(qif.entry.income, expected[i].income) << i;
    EXPECT_EQ(qif.category, expected[i].category) << i;
  }
}

TEST(ReadQif, ReadsTheAccountsTransactionsAndSplits) {
  // The account record and the investment section give no entries and are not counted as
  // unreadable. The split record gives one entry per S line, 3000 and 2000, and none for its own
  // total. A transfer to a bracketed account keeps its amount but has no category. In D30.10.2026
  // the 30 can only be a day, while D10/14/2026 has the month first.
  const NamedEntries reading = ReadQif(
      u"!Account\r\nNお財布\r\nTCash\r\n^\r\n"
      u"!Type:Bank\r\n"
      u"D10/14/2026\r\nT-2,310.00\r\nP書店 ひかり堂\r\nM文庫本\r\nL教養・書籍\r\n^\r\n"
      u"D10/25'26\r\nU250,000.00\r\nT250,000.00\r\nP給料\r\nLIncome:給料\r\n^\r\n"
      u"D2026-10-28\r\nT-5000\r\nPスーパー\r\nS食費\r\n$-3000\r\nS日用品\r\nE洗剤\r\n$-2000\r\n^"
      u"\r\n"
      u"D2026/10/29\r\nT-10000\r\nL[お財布]\r\n^\r\n"
      u"D13/45/2026\r\nT-1\r\n^\r\n"
      u"D10/31/2026\r\nT-12.50\r\nPカフェ\r\n^\r\n"
      u"!Type:Invst\r\nD10/30/2026\r\nT-99\r\n^\r\n"
      u"!Type:CCard\nD30.10.2026\nT-680\nPカフェ\n^\n");
  ExpectEntries(reading, {
                             {u"2026/10/14", u"書店 ひかり堂 文庫本", 2310, false, u"教養・書籍"},
                             {u"2026/10/25", u"給料", 250000, true, u"Income:給料"},
                             {u"2026/10/28", u"スーパー", 3000, false, u"食費"},
                             {u"2026/10/28", u"スーパー 洗剤", 2000, false, u"日用品"},
                             {u"2026/10/29", u"", 10000, false, u""},
                             {u"2026/10/30", u"カフェ", 680, false, u""},
                         });
  // The mistyped date, and the fraction of a yen.
  EXPECT_EQ(reading.unreadable, 2u);
}

TEST(ReadQif, IsToldByItsHeader) {
  EXPECT_TRUE(LooksLikeQif(u"!Type:Bank\r\n"));
  EXPECT_TRUE(LooksLikeQif(u"\r\n!type:ccard\r\n"));
  EXPECT_TRUE(LooksLikeQif(u"!Account\r\n"));
  EXPECT_FALSE(LooksLikeQif(u"日付,摘要\r\n"));
  EXPECT_FALSE(LooksLikeQif(u""));
}

TEST(RowsOfNamedEntries, TakesTheCategoryOfTheSameNameAndKind) {
  // Two categories share the name 給料, one income (001) and one expenditure (107), so the name
  // alone cannot decide: the positive amount must lead to 001.
  const CategoryTable table =
      ParseCategoryTable(testing::Cp932(u"001,給料\r\n101,食費\r\n107,給料\r\n"));
  const std::vector<ImportRow> rows = RowsOfNamedEntries(
      ReadQif(u"!Type:Bank\r\nD2026/10/25\r\nT250000\r\nLIncome:給料\r\n^\r\n"
              u"D2026/10/26\r\nT-300\r\nL食費\r\n^\r\nD2026/10/27\r\nT-300\r\nL家賃\r\n^\r\n"),
      table);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].code, u"001");
  EXPECT_EQ(rows[0].source, CategorySource::Statement);
  EXPECT_EQ(rows[1].code, u"101");
  // No category is named 家賃, so the row is kept with an empty code instead of being dropped.
  EXPECT_EQ(rows[2].code, u"");
  EXPECT_EQ(rows[2].source, CategorySource::None);
}

}  // namespace
}  // namespace velmora
