// The reports of a month with a closing day read the days of two files. They must give what
// the same reports give on one file holding exactly the lines the period takes, in the same
// order, and with 末日 they read the one file as they always have.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/encoding/utf8.h"
#include "core/reports/budget_report.h"
#include "core/reports/category_shares.h"
#include "core/reports/daily_balance.h"
#include "core/reports/ledger_span.h"
#include "core/reports/monthly_summary.h"
#include "core/reports/trend_chart.h"
#include "report_lines.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

using testing::Cp932Lines;
using testing::WriteBytes;

// In the summaries below 001 and 002 come out as income rows and 101 to 103 as expenditure rows,
// in the order given here.
std::string CodeFile() {
  return Cp932Lines({u"001,給料", u"002,臨時収入", u"101,食費", u"102,交通費", u"103,雑費"});
}

// The figures of a summary, in one line, so that a difference shows where it lies.
std::string Figures(const MonthlySummary& summary) {
  // The stage is written as its number, so expected strings such as "stage 3" depend on the order
  // of the enumerators.
  std::string out = "stage " + std::to_string(static_cast<int>(summary.stage)) + ":";
  // The list holds pointers, so neither vector of rows is copied.
  for (const auto* rows : {&summary.incomeRows, &summary.expenditureRows}) {
    for (const SummaryRow& row : *rows)
      out += " " + EncodeUtf8(row.name) + "=" + std::to_string(row.sum);
    out += " |";
  }
  return out + " " + std::to_string(summary.incomeTotal) + " " +
         std::to_string(summary.expenditureTotal) + " " + std::to_string(summary.difference);
}

std::string Figures(const std::optional<std::vector<CategoryShare>>& shares) {
  // A failed reading has to differ from a result without shares, which gives an empty string.
  if (!shares) return "none";
  std::string out;
  for (const CategoryShare& share : *shares) {
    out += EncodeUtf8(share.name) + " " + std::to_string(share.row) + " " +
           std::to_string(share.percent) + "%; ";
  }
  return out;
}

std::string Figures(const BudgetReport& report) {
  std::string out = "stage " + std::to_string(static_cast<int>(report.stage)) + ":";
  for (const BudgetRow& row : report.rows) {
    out += " " + EncodeUtf8(row.name) + " " + std::to_string(row.budget) + "/" +
           std::to_string(row.actual);
  }
  return out + " total " + std::to_string(report.total.actual);
}

// The hand-worked month: December 2026 with the 24th as closing day runs from 2026/11/25 to
// 2026/12/24; the lines before the 25th of November and after the 24th of December belong to
// November and to January.
class DecemberClosingOnThe24th : public ::testing::Test {
 protected:
  // gtest builds a new fixture for each test, so a test may rewrite or remove these files without
  // touching another's. November has a line before the 25th and December two after the 24th, so a
  // file wrongly taken whole shows in the sums.
  void SetUp() override {
    WriteBytes(folder_ / "vlmcode.ini", CodeFile());
    WriteBytes(folder_ / "202611.vlm", Cp932Lines({
                                           u"2026/11/20,101,スーパー,3000",
                                           u"2026/11/25,001,11月分,250000",
                                           u"2026/11/28,101,スーパー,4200",
                                           u"2026/11/30,102,定期,12000",
                                       }));
    WriteBytes(folder_ / "202612.vlm", Cp932Lines({
                                           u"2026/12/03,101,外食,2800",
                                           u"2026/12/10,002,お祝い,10000",
                                           u"2026/12/24,103,日用品,1500",
                                           u"2026/12/25,001,12月分,250000",
                                           u"2026/12/28,101,スーパー,5000",
                                       }));
  }

  // A closing day of 0 stands for 末日 in the tests below.
  LedgerSpan December(int closingDay) const {
    return LedgerSpan::OfLedger(folder_ / "202612.vlm", closingDay);
  }

  testing::TempFolder folder_;
};

TEST_F(DecemberClosingOnThe24th, TheSpanTakesTheDaysOfBothFiles) {
  const LedgerSpan span = December(24);
  ASSERT_FALSE(span.Whole());
  ASSERT_EQ(span.Parts().size(), 2u);
  EXPECT_EQ(span.Parts()[0].file, folder_ / "202611.vlm");
  EXPECT_EQ(span.Parts()[0].firstDay, 25);
  // The end is 31 although November has 30 days: it is only an upper bound, and the list of days
  // tested below goes from 30 straight to 1.
  EXPECT_EQ(span.Parts()[0].lastDay, 31);
  EXPECT_EQ(span.Parts()[1].file, folder_ / "202612.vlm");
  EXPECT_EQ(span.Parts()[1].firstDay, 1);
  EXPECT_EQ(span.Parts()[1].lastDay, 24);
  EXPECT_EQ(EncodeUtf8(span.Period()->Caption()), "2026年12月（11/25〜12/24）");

  // 末日, and a file that names no month, are read whole.
  EXPECT_TRUE(December(0).Whole());
  EXPECT_FALSE(December(0).Period());
  EXPECT_TRUE(LedgerSpan::OfLedger(folder_ / "家計.vlm", 24).Whole());
}

TEST_F(DecemberClosingOnThe24th, TheMonthlySummaryOfThePeriod) {
  // 食費 is the 4200 of 11/28 plus the 2800 of 12/03; the 3000 of 11/20 and the 5000 of 12/28 fall
  // outside. 給料 is the payment of 11/25, not that of 12/25.
  EXPECT_EQ(Figures(Summarize(folder_ / "vlmcode.ini", December(24))),
            "stage 3: 給料=250000 臨時収入=10000 | 食費=7000 交通費=12000 雑費=1500 | "
            "260000 20500 239500");
  // Read whole, December gives 食費 2800 + 5000 = 7800 and no 交通費, whose only line is in November.
  // 給料 is 250000 either way, so the expenditure is what tells the two readings apart.
  EXPECT_EQ(Figures(Summarize(folder_ / "vlmcode.ini", December(0))),
            "stage 3: 給料=250000 臨時収入=10000 | 食費=7800 交通費=0 雑費=1500 | "
            "260000 9300 250700");
}

TEST_F(DecemberClosingOnThe24th, TheSharesAndTheBudgetsOfThePeriod) {
  // Percentages are rounded within each side: 250000 of 260000 is 96.15 and 12000 of 20500 is
  // 58.5, hence 96 and 59. The row numbers leave out 3 between income and expenditure.
  EXPECT_EQ(Figures(ComputeShares(folder_ / "vlmcode.ini", December(24))),
            "給料 1 96%; 臨時収入 2 4%; 食費 4 34%; 交通費 5 59%; 雑費 6 7%; ");
  // Only categories with a budget are listed and summed: 7000 + 12000 = 19000, without the 1500 of
  // 雑費.
  EXPECT_EQ(Figures(CompareWithBudgets(folder_ / "vlmcode.ini", December(24),
                                       {{u"101", 30000}, {u"102", 10000}})),
            "stage 2: 食費 30000/7000 交通費 10000/12000 total 19000");
}

TEST_F(DecemberClosingOnThe24th, TheDaysRunFromThe25thToThe24th) {
  const std::optional<DailySums> sums = ReadDailySums(December(24));
  ASSERT_TRUE(sums);
  const std::vector<int> days = sums->Days();
  // Six days of November and 24 of December, in calendar order and not by number, so a balance is
  // found by its index and not by its day.
  ASSERT_EQ(days.size(), 30u);
  EXPECT_EQ(days.front(), 25);
  EXPECT_EQ(days[5], 30);
  EXPECT_EQ(days[6], 1);
  EXPECT_EQ(days.back(), 24);
  const std::vector<int32_t> balances = RunningBalances(*sums);
  ASSERT_EQ(balances.size(), 30u);
  // Index 0 is 11/25, 5 is 11/30, 6 is 12/01 and 29 is 12/24. The 4200 of 11/28 brings 250000 to
  // 245800 and the 12000 of 11/30 to 233800, which 12/01 carries on as it has no line. The last
  // balance, 239500, equals the difference in the summary.
  const struct {
    size_t index;
    int32_t balance;
  } expected[] = {{0, 250000}, {3, 245800},  {5, 233800},  {6, 233800},
                  {8, 231000}, {15, 241000}, {28, 241000}, {29, 239500}};
  for (const auto& e : expected) EXPECT_EQ(balances[e.index], e.balance) << e.index;

  // The chart's day labels follow the period.
  const ChartOps chart = TrendChart(*sums, 10);
  std::vector<std::u16string> labels;
  for (const ChartOp& op : chart) {
    if (op.kind == ChartOp::Kind::Text) labels.push_back(op.text);
  }
  // With fewer labels the unsigned subtractions below would wrap round. Counting from the end
  // passes over any texts drawn before the day labels; 24 from the end is index 6 of the 30 days,
  // December 1.
  ASSERT_GE(labels.size(), 30u);
  EXPECT_EQ(labels[labels.size() - 30], u" 25 ");
  EXPECT_EQ(labels[labels.size() - 24], u" 1 ");
  EXPECT_EQ(labels.back(), u" 24 ");
}

TEST_F(DecemberClosingOnThe24th, AMonthBeforeWithoutAFileAddsNothing) {
  std::filesystem::remove(folder_ / "202611.vlm");
  // The missing file counts as one without lines: 食費 falls to 2800 and the difference is 10000 -
  // 4300 = 5700. Its days stay in the list all the same.
  EXPECT_EQ(Figures(Summarize(folder_ / "vlmcode.ini", December(24))),
            "stage 3: 給料=0 臨時収入=10000 | 食費=2800 交通費=0 雑費=1500 | 10000 4300 5700");
  const std::optional<DailySums> sums = ReadDailySums(December(24));
  ASSERT_TRUE(sums);
  EXPECT_EQ(sums->Days().size(), 30u);
}

TEST_F(DecemberClosingOnThe24th, ALineWithoutADayOrAMissingOwnFileReadsNothing) {
  // With 2X for a day nothing can tell whether the line belongs to the period, so the reports fail
  // instead of passing over it.
  WriteBytes(folder_ / "202611.vlm", Cp932Lines({u"2026/11/2X,101,食費,スーパー,3000"}));
  EXPECT_EQ(Summarize(folder_ / "vlmcode.ini", December(24)).stage, MonthlySummary::Stage::Failed);
  EXPECT_FALSE(ComputeShares(folder_ / "vlmcode.ini", December(24)));
  EXPECT_FALSE(ReadDailySums(December(24)));

  // Removing November's file too takes the unreadable line away, so what fails now is the missing
  // file of the ledger itself.
  std::filesystem::remove(folder_ / "202611.vlm");
  std::filesystem::remove(folder_ / "202612.vlm");
  EXPECT_EQ(Summarize(folder_ / "vlmcode.ini", December(24)).stage, MonthlySummary::Stage::Failed);
  EXPECT_FALSE(ReadDailySums(December(24)));
}

// ---- Generated months against one file of the lines their periods take.

std::u16string Line(std::mt19937& random, int year, int month, int day) {
  // The codes 201, 0, 10 and 999 are not in CodeFile, so the reports also meet lines of unlisted
  // categories.
  static const std::u16string kCodePool[] = {u"001", u"002", u"101", u"102", u"103",
                                             u"201", u"0",   u"10",  u"999"};
  static const std::u16string kNames[] = {u"給料", u"ｽｰﾊﾟｰ", u"電車", u"x"};
  const std::u16string& code = kCodePool[random() % std::size(kCodePool)];
  // A first digit of 1 to 9 and up to five more give 1 to 999999 without a leading zero. Even 79
  // such lines, the most a round can take, add up to far less than int32_t holds.
  std::u16string amount = std::u16string(1, static_cast<char16_t>(u'1' + random() % 9));
  for (int k = static_cast<int>(random() % 6); k > 0; --k) {
    amount += static_cast<char16_t>(u'0' + random() % 10);
  }
  char date[16];
  std::snprintf(date, sizeof date, "%04d/%02d/%02d", year, month, day);
  std::u16string line;
  for (const char* c = date; *c != 0; ++c) line += static_cast<char16_t>(*c);
  return line + u"," + code + u"," + kNames[random() % std::size(kNames)] + u"," + amount;
}

// An empty list gives an empty file, as happens when no line is drawn for the month before.
std::string Bytes(const std::vector<std::u16string>& lines) {
  std::string bytes;
  for (const std::u16string& line : lines) bytes += Cp932Lines({line});
  return bytes;
}

TEST(PeriodReportsDifferentialTest, APeriodReadsAsOneFileOfItsLines) {
  // The fixed seed and the plain remainders make every run draw the same months; the standard
  // distributions may give other numbers from one library to the next.
  std::mt19937 random(20261224);
  const std::vector<Budget> budgets = {{u"101", 20000}, {u"103", 0}};
  for (int round = 0; round < 200; ++round) {
    const int closingDay = 1 + static_cast<int>(random() % 28);
    const int year = 2023 + static_cast<int>(random() % 3);
    const int month = 1 + static_cast<int>(random() % 12);
    const int beforeYear = month == 1 ? year - 1 : year;
    const int beforeMonth = month == 1 ? 12 : month - 1;
    std::vector<std::u16string> before;
    std::vector<std::u16string> own;
    std::vector<std::u16string> taken;
    for (int k = static_cast<int>(random() % 40); k > 0; --k) {
      // Days up to 31 are drawn whatever the month, so a line may read 2024/02/31. It still goes
      // by its number: with closing day 24, the lines of days 25 to 31 are taken from this file.
      const int day = 1 + static_cast<int>(random() % 31);
      before.push_back(Line(random, beforeYear, beforeMonth, day));
      if (day > closingDay) taken.push_back(before.back());
    }
    std::vector<std::u16string> ownTaken;
    for (int k = 1 + static_cast<int>(random() % 40); k > 0; --k) {
      const int day = 1 + static_cast<int>(random() % 31);
      own.push_back(Line(random, year, month, day));
      if (day <= closingDay) ownTaken.push_back(own.back());
    }
    // Lines keep the order of their file and are not sorted by day; those of the month before come
    // first.
    taken.insert(taken.end(), ownTaken.begin(), ownTaken.end());

    testing::TempFolder folder;
    WriteBytes(folder / "vlmcode.ini", CodeFile());
    const LedgerMonth ledgerMonth{year, month};
    WriteBytes(folder / LedgerMonth{beforeYear, beforeMonth}.FileName(), Bytes(before));
    WriteBytes(folder / ledgerMonth.FileName(), Bytes(own));
    WriteBytes(folder / "taken.vlm", Bytes(taken));
    const std::filesystem::path codes = folder / "vlmcode.ini";
    const LedgerSpan period = LedgerSpan::OfLedger(folder / ledgerMonth.FileName(), closingDay);
    // This name holds no month and is passed as a plain path, so the file is read whole.
    const std::filesystem::path reference = folder / "taken.vlm";
    const std::string name = ledgerMonth.FileName() + " closing " + std::to_string(closingDay);

    EXPECT_EQ(Figures(Summarize(codes, period)), Figures(Summarize(codes, reference))) << name;
    EXPECT_EQ(Figures(ComputeShares(codes, period)), Figures(ComputeShares(codes, reference)))
        << name;
    EXPECT_EQ(Figures(CompareWithBudgets(codes, period, budgets)),
              Figures(CompareWithBudgets(codes, reference, budgets)))
        << name;
    const std::optional<DailySums> periodDays = ReadDailySums(period);
    const std::optional<DailySums> referenceDays = ReadDailySums(reference);
    ASSERT_EQ(periodDays.has_value(), referenceDays.has_value()) << name;
    if (periodDays) {
      // The lines taken from the month before have days above the closing day and the ledger's own
      // have days up to it. No day number therefore mixes lines of both files, and the sums by day
      // can equal those of the single file.
      EXPECT_EQ(periodDays->byDay, referenceDays->byDay) << name;
    }
  }
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// A line's number in a period would count the lines of two files, so none is named; the
// report fails all the same.
TEST_F(DecemberClosingOnThe24th, APeriodNamesNoRefusedLine) {
  // The day lies in the period but 4千 is no plain number, so the line is read and refused. The
  // fixture is the one defined above, since the unnamed namespaces within velmora are one and the
  // same throughout a source file.
  WriteBytes(folder_ / "202611.vlm", Cp932Lines({u"2026/11/28,101,スーパー,4千"}));
  const MonthlySummary summary = Summarize(folder_ / "vlmcode.ini", December(24));
  EXPECT_EQ(summary.stage, MonthlySummary::Stage::Failed);
  EXPECT_FALSE(summary.refusal);
  std::optional<LineRefusal> refusal;
  EXPECT_FALSE(ComputeShares(folder_ / "vlmcode.ini", December(24), &refusal));
  EXPECT_FALSE(refusal);
  EXPECT_FALSE(ReadDailySums(December(24), &refusal));
  EXPECT_FALSE(refusal);
}

}  // namespace
}  // namespace velmora
