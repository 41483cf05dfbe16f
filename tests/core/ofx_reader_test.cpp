/*
 * Reads OFX bank and card statements from fixture files and checks their entries, the count of
 * unreadable transactions and the recognition of the format. Damaged statements are written to a
 * temporary folder first, since ReadOfx takes a path, while LooksLikeOfx takes the bytes
 * themselves.
 */
#include "core/import/ofx_reader.h"

#include <gtest/gtest.h>

#include "core/import/statement_date.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

const std::filesystem::path kStatements =
    std::filesystem::path(VELMORA_FIXTURES_DIR) / "statements";

// Spending is a positive amount with income false, so a card refund appears as -1200 and still not
// as income.
struct Expected {
  std::u16string date;
  std::u16string description;
  int32_t amount;
  bool income;
};

void ExpectEntries(const NamedEntries& read, const std::vector<Expected>& expected) {
  // A wrong count ends the helper here, so the loop cannot index past read.entries; the calling
  // test still goes on.
  ASSERT_EQ(read.entries.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const StatementEntry& entry = read.entries[i].entry;
    EXPECT_EQ(StoredDate(entry.date), expected[i].date) << i;
    EXPECT_EQ(entry.description, expected[i].description) << i;
    EXPECT_EQ(entry.amount, expected[i].amount) << i;
    EXPECT_EQ(entry.income, expected[i].income) << i;
  }
}

TEST(ReadOfx, ReadsABankStatementOfOfxOne) {
  const std::optional<NamedEntries> read = ReadOfx(kStatements / "bank.ofx");
  ASSERT_TRUE(read);
  ExpectEntries(*read, {{u"2026/10/14", u"Hikari Books bunko", 2310, false},
                        {u"2026/10/25", u"Salary", 250000, true}});
}

TEST(ReadOfx, ReadsACardStatementOfOfxTwoWithItsRefund) {
  const std::optional<NamedEntries> read = ReadOfx(kStatements / "card.ofx");
  ASSERT_TRUE(read);
  ExpectEntries(*read, {{u"2026/10/30", u"スーパー マルエツ", 2180, false},
                        {u"2026/11/12", u"書店 ひかり堂 返品", -1200, false}});
}

TEST(ReadOfx, CountsATransactionThatIsNoLedgerEntryAsUnreadable) {
  const struct {
    const char* why;
    std::string field;
    std::string changed;
  } cases[] = {
      {"year 226 of a mistyped date", "<DTPOSTED>20261014", "<DTPOSTED>02261014"},
      {"a fraction of a yen", "<TRNAMT>-2310<", "<TRNAMT>-23.10<"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    std::string bytes = testing::ReadBytes(kStatements / "bank.ofx");
    const size_t at = bytes.find(c.field);
    // If the fixture did not hold the field, at would be npos and replace would throw.
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, c.field.size(), c.changed);
    testing::TempFolder folder;
    testing::WriteBytes(folder / "changed.ofx", bytes);
    const std::optional<NamedEntries> read = ReadOfx(folder / "changed.ofx");
    ASSERT_TRUE(read);
    // One spoiled transaction does not cost the rest: the salary is still read, and the other is
    // counted as unreadable.
    ExpectEntries(*read, {{u"2026/10/25", u"Salary", 250000, true}});
    EXPECT_EQ(read->unreadable, 1u);
  }
}

TEST(ReadOfx, IsToldByItsHeaderAndRefusesOtherFiles) {
  EXPECT_TRUE(LooksLikeOfx(testing::ReadBytes(kStatements / "bank.ofx")));
  EXPECT_TRUE(LooksLikeOfx(testing::ReadBytes(kStatements / "card.ofx")));
  EXPECT_FALSE(LooksLikeOfx(testing::ReadBytes(kStatements / "card_header.csv")));
  testing::TempFolder folder;
  testing::WriteBytes(folder / "bad.ofx", "OFXHEADER:100\r\n\r\n<OFX><nothing");
  const std::optional<NamedEntries> bad = ReadOfx(folder / "bad.ofx");
  // For this cut-off file, either no result or a result without entries will do.
  EXPECT_TRUE(!bad || bad->entries.empty());
}

}  // namespace
}  // namespace velmora
