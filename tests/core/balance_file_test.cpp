/*
 * Checks the text form of monthly balances and dated corrections, and the reading of a month, an
 * amount and a closing day. Parsing splits a file into checkpoints and the numbers of lines it
 * could not read, while keeping every line; formatting takes that parsed file plus one new
 * checkpoint and gives the whole new text, which is how junk survives a save.
 */
#include "core/balance/balance_file.h"

#include <gtest/gtest.h>

#include <string>

#include "core/balance/balance_input.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

TEST(BalanceFileTest, ReadsBalancesAndCorrectionsAndKeepsJunkApart) {
  const BalanceFile file = ParseBalanceFile(
      "202601,150000\r\n"
      "202603,-2500,2026/03/14\r\n"
      "\r\n"
      "202613,100\r\n"           // no month 13
      "2026,100\r\n"             // no six digits
      "202604,1,000\r\n"         // a grouped amount is no date
      "202604,12a\r\n"           // no number
      "202604,5,2026/02/30\r\n"  // no such day
      "202612,-601870\r\n"
      "202605");
  EXPECT_EQ(file.checkpoints, (std::vector<BalanceCheckpoint>{
                                  {{2026, 1}, 150000, std::nullopt},
                                  {{2026, 3}, -2500, CalendarDay{2026, 3, 14}},
                                  {{2026, 12}, -601870, std::nullopt},
                              }));
  // Line numbers start at 1 and count the blank third line, which is itself not reported as
  // unread. The last line counts though it has no line end.
  EXPECT_EQ(file.unreadLines, (std::vector<int>{4, 5, 6, 7, 8, 10}));
  EXPECT_EQ(file.lines.size(), 10u);
}

TEST(BalanceFileTest, ABalanceTakesThePlaceOfItsMonthsAndACorrectionIsAppended) {
  const BalanceFile old = ParseBalanceFile("202601,150000\r\njunk\r\n202602,1\r\n202601,7\r\n");
  // The first January line takes the new amount and the second, 202601,7, is dropped, so one
  // balance is left for the month.
  EXPECT_EQ(FormatBalanceFile(old, {{2026, 1}, 90000, std::nullopt}),
            "202601,90000\r\njunk\r\n202602,1\r\n");
  EXPECT_EQ(FormatBalanceFile(old, {{2026, 3}, -5, std::nullopt}),
            "202601,150000\r\njunk\r\n202602,1\r\n202601,7\r\n202603,-5\r\n");
  // The date makes this a correction: it adds to the month's balance instead of replacing it, so
  // both January balance lines stay.
  EXPECT_EQ(FormatBalanceFile(old, {{2026, 1}, -1200, CalendarDay{2026, 1, 5}}),
            "202601,150000\r\njunk\r\n202602,1\r\n202601,7\r\n202601,-1200,2026/01/05\r\n");
  EXPECT_EQ(FormatBalanceFile({}, {{2026, 12}, 0, std::nullopt}), "202612,0\r\n");
}

TEST(BalanceFileTest, AMissingFileHasNoBalancesAndAWrittenOneReadsBack) {
  testing::TempFolder folder;
  const std::optional<BalanceFile> none = ReadBalanceFile(folder / "vlmbalance.ini");
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->checkpoints.empty());
  // A folder cannot be read as a file and gives no value, unlike a missing file, which gives an
  // empty one.
  EXPECT_FALSE(ReadBalanceFile(folder.path()));

  ASSERT_TRUE(WriteBalanceFile(folder / "vlmbalance.ini", *none, {{2026, 1}, 1000, std::nullopt}));
  EXPECT_EQ(testing::ReadBytes(folder / "vlmbalance.ini"), "202601,1000\r\n");
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST(BalanceInputTest, ReadsTheMonthAndTheAmountAsTyped) {
  const struct {
    std::u16string_view text;
    std::optional<LedgerMonth> month;
  } months[] = {
      {u"2026/12", LedgerMonth{2026, 12}}, {u"2026/1", LedgerMonth{2026, 1}},
      {u"202612", LedgerMonth{2026, 12}},  {u"２０２６／１２", LedgerMonth{2026, 12}},
      {u"2026/13", std::nullopt},          {u"26/12", std::nullopt},
      {u"2026-12", std::nullopt},          {u"", std::nullopt},
  };
  // With a slash the month may have one digit; the year needs four digits either way.
  for (const auto& c : months) EXPECT_EQ(ReadMonthInput(c.text), c.month);

  const struct {
    std::u16string_view text;
    std::optional<int64_t> amount;
  } amounts[] = {
      {u"150000", 150000}, {u"1,500", 1500},       {u"-1,200", -1200},
      {u"１２００", 1200}, {u"abc", std::nullopt}, {u"", std::nullopt},
  };
  for (const auto& c : amounts) EXPECT_EQ(ReadBalanceInput(c.text), c.amount);
}

TEST(BalanceInputTest, ADayAfterTheClosingDayBelongsToTheNextMonth) {
  EXPECT_EQ(MonthOfDay({2026, 12, 24}, 24), (LedgerMonth{2026, 12}));
  // With closing day 24, December ends on the 24th, so the 25th counts to January and the year
  // turns with it.
  EXPECT_EQ(MonthOfDay({2026, 12, 25}, 24), (LedgerMonth{2027, 1}));
  // Closing day 0 stands for the end of the calendar month, so even the 31st stays in December.
  EXPECT_EQ(MonthOfDay({2026, 12, 31}, 0), (LedgerMonth{2026, 12}));
  EXPECT_EQ(MonthOfDay({2025, 2, 28}, 28), (LedgerMonth{2025, 2}));
}

}  // namespace
}  // namespace velmora
