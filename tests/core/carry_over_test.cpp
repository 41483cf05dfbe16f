/*
 * Checks the amount a month takes over from earlier ones. The chain starts from the latest balance
 * at or before the month, or from 0 at the earliest ledger, and adds each month's income less
 * spending and the corrections of the months between. Two kinds of missing result are kept apart:
 * no CarryOver at all when the work was stopped, and a CarryOver without an amount when a ledger
 * could not be summed. A chain keeps the figures of files it has read, so tests that rewrite a
 * file depend on using the same chain.
 */
#include "core/balance/carry_over.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "report_lines.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

using testing::Cp932Lines;
using testing::WriteBytes;

// Three months of a household: a salary and some spending each, the monthly summary's 収支
// 200000 in January (the 25th's salary 250000 less 50000 on the 10th), 180000 in February,
// and a line of another category that no summary counts.
class CarryOverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(folder_ / "vlmcode.ini", Cp932Lines({u"001,給料", u"101,食費"}));
    WriteBytes(folder_ / "202601.vlm",
               Cp932Lines({u"2026/01/10,101,スーパー,50000", u"2026/01/25,001,給料,250000",
                           u"2026/01/26,201,その他,999"}));
    WriteBytes(folder_ / "202602.vlm",
               Cp932Lines({u"2026/02/10,101,スーパー,70000", u"2026/02/25,001,給料,250000"}));
    WriteBytes(folder_ / "202604.vlm", Cp932Lines({u"2026/04/01,101,スーパー,1000"}));
  }

  std::optional<int64_t> Before(LedgerMonth month, const std::vector<BalanceCheckpoint>& points,
                                int closingDay = 0) {
    // A new chain for each call, so no case can profit from figures kept by another.
    CarryOverChain chain(folder_ / "vlmcode.ini", folder_.path(), closingDay);
    const std::optional<CarryOver> carried = chain.Before(month, points);
    // Fails the test without ending it; the next line then avoids reading an empty optional.
    EXPECT_TRUE(carried);
    return carried ? carried->amount : std::nullopt;
  }

  testing::TempFolder folder_;
};

TEST_F(CarryOverTest, SumsTheMonthsFromTheLatestBalance) {
  const std::vector<BalanceCheckpoint> none;
  const std::vector<BalanceCheckpoint> january{{{2026, 1}, 10000, std::nullopt}};
  const std::vector<BalanceCheckpoint> both{{{2026, 1}, 10000, std::nullopt},
                                            {{2026, 3}, 500000, std::nullopt},
                                            {{2026, 12}, 1, std::nullopt}};
  // For March this gives 10000 + 200000 + 180000 - 3000 + 700 = 387700. The correction of December
  // 2025 lies before the balance of January, which already settles everything earlier, so its 99
  // is not added.
  const std::vector<BalanceCheckpoint> corrected{{{2026, 1}, 10000, std::nullopt},
                                                 {{2026, 1}, -3000, CalendarDay{2026, 1, 31}},
                                                 {{2026, 2}, 700, CalendarDay{2026, 2, 1}},
                                                 {{2025, 12}, 99, CalendarDay{2025, 12, 1}}};
  const struct {
    const char* name;
    LedgerMonth month;
    const std::vector<BalanceCheckpoint>& points;
    int64_t expected;
  } cases[] = {
      {"from 0 at the earliest ledger", {2026, 1}, none, 0},
      {"one month", {2026, 2}, none, 200000},
      {"two months", {2026, 3}, none, 380000},
      {"a month without a file counts 0", {2026, 4}, none, 380000},
      {"and one after it", {2026, 5}, none, 379000},
      {"before the earliest ledger", {2025, 6}, none, 0},
      {"the balance itself", {2026, 1}, january, 10000},
      {"the balance and a month", {2026, 2}, january, 210000},
      {"the latest balance", {2026, 4}, both, 500000},
      {"the latest at or before the month", {2026, 3}, both, 500000},
      {"corrections of the months before", {2026, 3}, corrected, 387700},
      {"a correction of the month itself comes later", {2026, 2}, corrected, 207000},
  };
  for (const auto& c : cases) EXPECT_EQ(Before(c.month, c.points), c.expected) << c.name;
}

TEST_F(CarryOverTest, FollowsTheMonthsOfTheClosingDay) {
  // With the 24th, January's salary of the 25th belongs to February: January's period holds
  // only the 50000 spent, February's the salary and the 70000, and March's February's salary.
  EXPECT_EQ(Before({2026, 2}, {}, 24), -50000);
  // The -50000 of January's period, plus the salary of January 25th, less the 70000: 130000.
  EXPECT_EQ(Before({2026, 3}, {}, 24), 130000);
  // March has no file, yet its period is not empty: it takes the salary of February 25th out of
  // February's file, 130000 + 250000.
  EXPECT_EQ(Before({2026, 4}, {}, 24), 380000);
}

// A month's file holds the calendar month, so the list of its entries starts from what was on
// hand after the month before's last day: without a balance the same for every closing day. With
// 24, February's 前月繰越 lacks January's salary of the 25th, which the list starts after.
TEST_F(CarryOverTest, TheOwnFileStartsAfterTheDaysThePeriodTakesFromTheMonthBefore) {
  // A balance holds at the start of its period, here January 25th, not February 1st. The salary of
  // the 25th therefore still comes on top: 10000 + 250000 = 260000.
  const std::vector<BalanceCheckpoint> february{{{2026, 2}, 10000, std::nullopt}};
  const struct {
    const char* name;
    LedgerMonth month;
    int closingDay;
    const std::vector<BalanceCheckpoint>& points;
    int64_t expected;
  } cases[] = {
      {"末日: 前月繰越 itself", {2026, 2}, 0, {}, 200000},
      {"24: January's last days come in", {2026, 2}, 24, {}, 200000},
      {"24: February's", {2026, 3}, 24, {}, 380000},
      {"24: after a month without a file", {2026, 5}, 24, {}, 379000},
      {"24: after a balance at the period's start", {2026, 2}, 24, february, 260000},
  };
  for (const auto& c : cases) {
    CarryOverChain chain(folder_ / "vlmcode.ini", folder_.path(), c.closingDay);
    const std::optional<CarryOver> start = chain.AtOwnFileStart(c.month, c.points);
    ASSERT_TRUE(start) << c.name;
    EXPECT_EQ(start->amount, c.expected) << c.name;
  }

  // Days after the 24th that cannot be summed leave the start unknown, not 前月繰越.
  WriteBytes(folder_ / "202601.vlm",
             Cp932Lines({u"2026/01/10,101,スーパー,50000", u"2026/01/28,101,スーパー,5万"}));
  CarryOverChain chain(folder_ / "vlmcode.ini", folder_.path(), 24);
  // January's period ends on the 24th, so the unreadable amount of the 28th does not touch it.
  EXPECT_EQ(chain.Before({2026, 2}, {})->amount, -50000);
  const std::optional<CarryOver> start = chain.AtOwnFileStart({2026, 2}, {});
  ASSERT_TRUE(start);
  // The result exists but has no amount, and it names the file to blame.
  EXPECT_FALSE(start->amount);
  EXPECT_EQ(start->unreadableFile, folder_ / "202601.vlm");
}

TEST_F(CarryOverTest, AMonthThatCannotBeSummedLeavesEveryLaterOneUnknown) {
  WriteBytes(folder_ / "202602.vlm", Cp932Lines({u"2026/02/10,101,スーパー,7万"}));
  CarryOverChain chain(folder_ / "vlmcode.ini", folder_.path(), 0);
  const std::optional<CarryOver> march = chain.Before({2026, 3}, {});
  ASSERT_TRUE(march);
  EXPECT_FALSE(march->amount);
  EXPECT_EQ(march->unreadableFile, folder_ / "202602.vlm");
  // The gap carries on: April's file is fine, but the sum up to it still needs February.
  EXPECT_FALSE(chain.Before({2026, 5}, {})->amount);
  // February takes over only what came before it, so its own bad ledger does not matter here.
  EXPECT_EQ(chain.Before({2026, 2}, {})->amount, 200000);
  // A 基本残高 after it starts the chain anew.
  EXPECT_EQ(chain.Before({2026, 5}, {{{2026, 3}, 1000, std::nullopt}})->amount, 0);
}

TEST_F(CarryOverTest, ReadsAgainOnlyAFileWhoseSizeOrTimeChanged) {
  CarryOverChain chain(folder_ / "vlmcode.ini", folder_.path(), 0);
  // Fills the chain with the figures of January and February, which the next steps rely on.
  ASSERT_EQ(chain.Before({2026, 3}, {})->amount, 380000);

  // The same size and modification time: the figure kept is taken, the file is not read.
  struct stat before {};
  // The times must be taken before the rewrite, which changes them.
  ASSERT_EQ(stat((folder_ / "202601.vlm").c_str(), &before), 0);
  std::string bytes = testing::ReadBytes(folder_ / "202601.vlm");
  // The new digits are as many as the old, so the size stays the same. The salary 250000 contains
  // 50000 as well, but the spending line comes first in the file, so find hits that one.
  bytes.replace(bytes.find("50000"), 5, "60000");
  WriteBytes(folder_ / "202601.vlm", bytes);
  const timespec times[2] = {before.st_atim, before.st_mtim};
  // Puts the old times back, so neither size nor time tells that the content changed.
  ASSERT_EQ(utimensat(AT_FDCWD, (folder_ / "202601.vlm").c_str(), times, 0), 0);
  EXPECT_EQ(chain.Before({2026, 3}, {})->amount, 380000);

  // A new time reads it again.
  const timespec later[2] = {before.st_atim, {before.st_mtim.tv_sec + 1, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, (folder_ / "202601.vlm").c_str(), later, 0), 0);
  // January's spending rose by 10000, so 380000 becomes 370000.
  EXPECT_EQ(chain.Before({2026, 3}, {})->amount, 370000);
}

TEST_F(CarryOverTest, TheDaysBeforeTheOwnFileAreReadAgainOnlyWhenTheirFileChanged) {
  CarryOverChain chain(folder_ / "vlmcode.ini", folder_.path(), 24);
  // The days after the 24th are a part sum of January's file; this call makes the chain keep it.
  ASSERT_EQ(chain.AtOwnFileStart({2026, 2}, {})->amount, 200000);
  struct stat before {};
  ASSERT_EQ(stat((folder_ / "202601.vlm").c_str(), &before), 0);
  std::string bytes = testing::ReadBytes(folder_ / "202601.vlm");
  // Changes the salary of the 25th, which lies in those last days and not in January's own period.
  bytes.replace(bytes.find("250000"), 6, "240000");
  WriteBytes(folder_ / "202601.vlm", bytes);
  const timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(utimensat(AT_FDCWD, (folder_ / "202601.vlm").c_str(), times, 0), 0);
  EXPECT_EQ(chain.AtOwnFileStart({2026, 2}, {})->amount, 200000);

  const timespec later[2] = {before.st_atim, {before.st_mtim.tv_sec + 1, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, (folder_ / "202601.vlm").c_str(), later, 0), 0);
  EXPECT_EQ(chain.AtOwnFileStart({2026, 2}, {})->amount, 190000);
}

TEST_F(CarryOverTest, StopsWhenAsked) {
  CarryOverChain chain(folder_ / "vlmcode.ini", folder_.path(), 0);
  std::stop_source stop;
  stop.request_stop();
  // No CarryOver at all, which callers can tell from one whose amount is unknown.
  EXPECT_FALSE(chain.Before({2026, 3}, {}, stop.get_token()));
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST_F(CarryOverTest, AMonthHandsOnWhatItTookOverWithItsOwnDifferenceAndCorrections) {
  CarryOverChain chain(folder_ / "vlmcode.ini", folder_.path(), 0);
  const std::vector<BalanceCheckpoint> points{{{2026, 1}, 10000, std::nullopt},
                                              {{2026, 2}, -700, CalendarDay{2026, 2, 20}},
                                              {{2026, 3}, 1, std::nullopt}};
  const std::optional<MonthCarryOver> february = chain.Around({2026, 2}, points);
  ASSERT_TRUE(february);
  // January's balance of 10000 and its difference of 200000; February's correction is not in it
  // yet.
  EXPECT_EQ(february->carriedIn.amount, 210000);
  // 210000 + 180000 - 700. The balance set for March does not replace it: this is what February
  // hands on, whatever March starts from.
  EXPECT_EQ(february->carriedOut.amount, 389300);

  // The new text is shorter than the old, so the same chain sees a changed size and reads the file
  // again.
  WriteBytes(folder_ / "202602.vlm", Cp932Lines({u"2026/02/10,101,スーパー,7万"}));
  const std::optional<MonthCarryOver> unreadable = chain.Around({2026, 2}, points);
  ASSERT_TRUE(unreadable);
  // What comes in rests on January alone and stays known; only what goes out is lost.
  EXPECT_EQ(unreadable->carriedIn.amount, 210000);
  EXPECT_FALSE(unreadable->carriedOut.amount);
  EXPECT_EQ(unreadable->carriedOut.unreadableFile, folder_ / "202602.vlm");
}

}  // namespace
}  // namespace velmora
