/*
 * Checks the CSV export from its parts up to the whole: how a field is quoted, how an amount is
 * written, and how a ledger becomes rows with a running balance. The whole exports are read back
 * with a separate CSV reader, so those tests compare field values and not the quoting, which the
 * field test covers. That reader gets the text without its three-byte mark, which has to be cut
 * off first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/categories/category_table.h"
#include "core/categories/report_categories.h"
#include "core/export/csv_writer.h"
#include "core/export/entries_csv.h"
#include "core/ledger/ledger.h"
#include "core/report_lines.h"
#include "support/csv_reader.h"

namespace velmora {
namespace {

// A comma, a quote or a line break calls for quotes, a leading space does not. Quotes inside are
// doubled, so a single quote mark becomes four.
TEST(CsvFieldTest, QuotesOnlyWhatNeedsIt) {
  struct Case {
    std::u16string_view text;
    std::string_view field;
  };
  for (const Case& c : std::vector<Case>{{u"スーパー", "スーパー"},
                                         {u"", ""},
                                         {u" lead", " lead"},
                                         {u"a,b", "\"a,b\""},
                                         {u"say \"hi\"", "\"say \"\"hi\"\"\""},
                                         {u"\"", "\"\"\"\""},
                                         {u"two\r\nlines", "\"two\r\nlines\""},
                                         {u"lf\nonly", "\"lf\nonly\""}}) {
    EXPECT_EQ(CsvField(c.text), c.field);
  }
}

// Whole numbers lose grouping commas, outer spaces and a plus sign: 1,500 becomes 1500. What does
// not read as one, such as 12.5 or the unfinished 1, with its trailing comma, must come out
// unchanged, so that nothing typed is lost.
TEST(CsvAmountTest, WritesWholeNumbersPlainAndEverythingElseAsTyped) {
  struct Case {
    std::u16string_view amount;
    std::u16string_view csv;
  };
  for (const Case& c : std::vector<Case>{{u"1500", u"1500"},
                                         {u"1,500", u"1500"},
                                         {u" -20 ", u"-20"},
                                         {u"+7", u"7"},
                                         {u"12.5", u"12.5"},
                                         {u"abc", u"abc"},
                                         {u"1,", u"1,"},
                                         {u"", u""},
                                         {u"9999999999", u"9999999999"}}) {
    EXPECT_EQ(CsvAmount(c.amount), c.csv);
  }
}

TEST(EntriesCsvTest, WritesEveryEntryBackAsItsFields) {
  CategoryTable table;
  table.categories = {{u"001", u"給料"}, {u"101", u"食費"}};
  // The dates are out of order on purpose of the check: rows must follow the ledger's lines, the
  // 25th before the 3rd.
  const Ledger ledger = Ledger::Parse(
      testing::Cp932Lines({u"2002/10/25,001,十月分,250000", u"2002/10/03,101,パン, 牛乳,1,500",
                           u"2002/10/04,101,\"特売\",abc", u"2002/10/05,999,,12.5"}),
      table);
  // The carry-over of 1000 plus the income of 250000 gives the first balance, 251000. The names
  // pay and food appear in no row: the name column comes from the table given to the parser, and
  // code 999, which that table lacks, gets an empty name.
  const std::string csv =
      EntriesCsv(ledger, 1000, ReadReportCategories("001,pay\r\n101,food\r\n").value());
  // The UTF-8 byte order mark. This stops the test when it is absent, as the next line cuts off
  // three bytes unseen.
  ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
  const testing::CsvTable read = testing::ReadCsv(std::string_view(csv).substr(3));
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.rows, (std::vector<std::vector<std::string>>{
                           {"日付", "区分コード", "区分名", "内訳", "金額", "残高"},
                           {"2002/10/25", "001", "給料", "十月分", "250000", "251000"},
                           // The description runs to the third comma, as the ledger cuts it;
                           // past the amount that does not read the balance is not known.
                           {"2002/10/03", "101", "食費", "パン", " 牛乳,1,500", ""},
                           {"2002/10/04", "101", "食費", "\"特売\"", "abc", ""},
                           {"2002/10/05", "999", "", "", "12.5", ""}}));
}

TEST(EntriesCsvTest, LeavesTheBalanceEmptyWhenTheCarryOverIsNotKnown) {
  // The empty category table leaves the name column blank while the codes remain.
  const Ledger ledger = Ledger::Parse(
      testing::Cp932Lines({u"2002/10/25,001,十月分,250000", u"2002/10/26,101,パン,300"}), {});
  // Both amounts are whole numbers, so the blank balances here cannot come from an amount that
  // does not read.
  const std::string csv = EntriesCsv(ledger, std::nullopt, {});
  const testing::CsvTable read = testing::ReadCsv(std::string_view(csv).substr(3));
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.rows, (std::vector<std::vector<std::string>>{
                           {"日付", "区分コード", "区分名", "内訳", "金額", "残高"},
                           {"2002/10/25", "001", "", "十月分", "250000", ""},
                           {"2002/10/26", "101", "", "パン", "300", ""}}));
}

}  // namespace
}  // namespace velmora
