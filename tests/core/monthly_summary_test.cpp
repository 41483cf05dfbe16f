#include "core/reports/monthly_summary.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/report_lines.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

using testing::Cp932Lines;
using testing::ReportFixture;
using Stage = MonthlySummary::Stage;

std::vector<std::u16string> Names(const std::vector<SummaryRow>& rows) {
  std::vector<std::u16string> names;
  for (const SummaryRow& row : rows) names.push_back(row.name);
  return names;
}

std::vector<int32_t> Sums(const std::vector<SummaryRow>& rows) {
  std::vector<int32_t> sums;
  for (const SummaryRow& row : rows) sums.push_back(row.sum);
  return sums;
}

TEST(SummarizeTest, SumsARealisticMonthPerCategoryAndKind) {
  const MonthlySummary summary =
      Summarize(ReportFixture("vlmcode.ini"), ReportFixture("october.vlm"));
  ASSERT_EQ(summary.stage, Stage::Complete);
  EXPECT_EQ(Names(summary.incomeRows), (std::vector<std::u16string>{u"給料", u"臨時収入"}));
  EXPECT_EQ(Sums(summary.incomeRows), (std::vector<int32_t>{250000, 1000}));
  EXPECT_EQ(Names(summary.expenditureRows),
            (std::vector<std::u16string>{u"食費", u"交通費", u"雑費,その他"}));
  EXPECT_EQ(Sums(summary.expenditureRows), (std::vector<int32_t>{8530, 12000, 1500}));
  // The line of code 104 is in no category and counts in neither total.
  EXPECT_EQ(summary.incomeTotal, 251000);
  EXPECT_EQ(summary.expenditureTotal, 22030);
  EXPECT_EQ(summary.difference, 228970);
}

TEST(SummarizeTest, TellsAMissingCodeFileFromAMissingLedger) {
  testing::TempFolder folder;
  EXPECT_EQ(Summarize(folder / "vlmcode.ini", ReportFixture("october.vlm")).stage,
            Stage::CodeFileMissing);
  EXPECT_EQ(Summarize(ReportFixture("vlmcode.ini"), folder / "none.vlm").stage, Stage::Failed);
  EXPECT_EQ(Summarize(folder.path(), ReportFixture("october.vlm")).stage, Stage::Failed);
}

TEST(SummarizeTest, ListsEveryCategoryOfAnEmptyLedgerWithNothingSummed) {
  const MonthlySummary summary =
      SummarizeBytes(Cp932Lines({u"001,給料", u"101,食費", u"102,交通費"}), "");
  ASSERT_EQ(summary.stage, Stage::Complete);
  EXPECT_EQ(Sums(summary.incomeRows), (std::vector<int32_t>{0}));
  EXPECT_EQ(Sums(summary.expenditureRows), (std::vector<int32_t>{0, 0}));
  EXPECT_EQ(summary.incomeTotal, 0);
  EXPECT_EQ(summary.expenditureTotal, 0);
  EXPECT_EQ(summary.difference, 0);
}

TEST(SummarizeTest, ReadsTheCategoryFileLineByLine) {
  // An empty line is an entry of three blanks, a short line is padded, a line without a comma
  // is its own name, and a name keeps its commas.
  const MonthlySummary summary = SummarizeBytes(
      Cp932Lines({u"001,給料", u"", u"01", u"0ab", u"101,雑費,その他", u"201,その他", u"1"}),
      Cp932Lines({u"2002/10/05,01 ,x,7", u"2002/10/05,   ,x,100", u"2002/10/05,1  ,x,3"}));
  ASSERT_EQ(summary.stage, Stage::Complete);
  EXPECT_EQ(Names(summary.incomeRows), (std::vector<std::u16string>{u"給料", u"01", u"0ab"}));
  EXPECT_EQ(Sums(summary.incomeRows), (std::vector<int32_t>{0, 7, 0}));
  EXPECT_EQ(Names(summary.expenditureRows), (std::vector<std::u16string>{u"雑費,その他", u"1"}));
  EXPECT_EQ(Sums(summary.expenditureRows), (std::vector<int32_t>{0, 3}));
  // The empty line's entry takes the blank code's amount into the totals without a row.
  EXPECT_EQ(summary.incomeTotal, 107);
  EXPECT_EQ(summary.expenditureTotal, 3);
}

TEST(SummarizeTest, GivesEveryAmountOfADuplicateCodeToTheFirstCategory) {
  const MonthlySummary summary =
      SummarizeBytes(Cp932Lines({u"101,食費", u"101,外食"}),
                     Cp932Lines({u"2002/10/05,101,x,300", u"2002/10/06,101,y,200"}));
  ASSERT_EQ(summary.stage, Stage::Complete);
  EXPECT_EQ(Sums(summary.expenditureRows), (std::vector<int32_t>{500, 0}));
  EXPECT_EQ(summary.expenditureTotal, 500);
}

TEST(SummarizeTest, TakesTheKindForTheTotalsFromTheTwelfthCharacter) {
  struct Case {
    std::u16string line;
    int32_t income;
    int32_t expenditure;
  };
  const Case cases[] = {
      {u"2002/10/05,101,x,100", 0, 100},
      // A nine-character date moves the code: the 12th character is its "0".
      {u"2002/10/5,101,x,100", 100, 0},
      // A double-byte character counts as one character, not two bytes.
      {u"２００２/10/05,101,x,100", 0, 100},
      {u"2002年10/5,101,x,100", 100, 0},
      // A category outside both lists still counts, by the line's own 12th character.
      {u"2002/10/05,201,x,100", 100, 0},
      {u"2002/10/,201,x,100", 0, 100},
      // Too short for a 12th character: income. Without a comma the code is the line's start.
      {u"201", 201, 0},
  };
  for (const Case& c : cases) {
    const MonthlySummary summary =
        SummarizeBytes(Cp932Lines({u"101,食費", u"201,その他"}), Cp932Lines({c.line}));
    ASSERT_EQ(summary.stage, Stage::Complete) << ::testing::PrintToString(c.line);
    EXPECT_EQ(summary.incomeTotal, c.income) << ::testing::PrintToString(c.line);
    EXPECT_EQ(summary.expenditureTotal, c.expenditure) << ::testing::PrintToString(c.line);
  }
}

TEST(SummarizeTest, ReadsTheAmountAfterTheThirdComma) {
  struct Case {
    std::u16string line;
    int32_t sum;
  };
  const Case cases[] = {
      {u"2002/10/05,001,x,1,500", 1500},
      {u"2002/10/05,001,x,12.5", 12},
      {u"2002/10/05,001,x,13.5", 14},
      {u"2002/10/05,001,x, -20 ", -20},
      {u"2002/10/05,001", 1},  // one comma: the amount is the text after it
  };
  for (const Case& c : cases) {
    const MonthlySummary summary = SummarizeBytes(Cp932Lines({u"001,給料"}), Cp932Lines({c.line}));
    ASSERT_EQ(summary.stage, Stage::Complete) << ::testing::PrintToString(c.line);
    EXPECT_EQ(Sums(summary.incomeRows), (std::vector<int32_t>{c.sum}))
        << ::testing::PrintToString(c.line);
  }
}

TEST(SummarizeTest, FailsOnAMatchingLineWhoseAmountIsNoNumber) {
  const std::string codes = Cp932Lines({u"001,給料"});
  EXPECT_EQ(SummarizeBytes(codes, Cp932Lines({u"2002/10/05,001,a,b,500"})).stage, Stage::Failed);
  EXPECT_EQ(SummarizeBytes(codes, Cp932Lines({u"2002/10/05,001,x,"})).stage, Stage::Failed);
  // A line of no category is passed over before its amount is read.
  EXPECT_EQ(SummarizeBytes(codes, Cp932Lines({u"2002/10/05,009,x,abc"})).stage, Stage::Complete);
}

TEST(SummarizeTest, StopsAtTheFirstSumOrTotalBeyondTheSignedRange) {
  const std::string codes = Cp932Lines({u"001,給料", u"002,賞与", u"101,食費"});
  EXPECT_EQ(
      SummarizeBytes(codes, Cp932Lines({u"2002/10/05,001,x,2147483647", u"2002/10/05,002,x,1"}))
          .stage,
      Stage::Failed);
  EXPECT_EQ(
      SummarizeBytes(codes, Cp932Lines({u"2002/10/05,101,x,-2147483648", u"2002/10/05,101,x,-1"}))
          .stage,
      Stage::Failed);
  const MonthlySummary edge =
      SummarizeBytes(codes, Cp932Lines({u"2002/10/05,001,x,2147483646", u"2002/10/05,002,x,1"}));
  EXPECT_EQ(edge.stage, Stage::Complete);
  EXPECT_EQ(edge.incomeTotal, std::numeric_limits<int32_t>::max());
}

TEST(SummarizeTest, KeepsRowsAndTotalsWhenOnlyTheDifferenceOverflows) {
  const MonthlySummary summary =
      SummarizeBytes(Cp932Lines({u"001,給料", u"101,食費"}),
                     Cp932Lines({u"2002/10/05,001,x,2147483647", u"2002/10/05,101,x,-1"}));
  ASSERT_EQ(summary.stage, Stage::DifferenceFailed);
  EXPECT_EQ(Sums(summary.incomeRows), (std::vector<int32_t>{2147483647}));
  EXPECT_EQ(Sums(summary.expenditureRows), (std::vector<int32_t>{-1}));
  EXPECT_EQ(summary.incomeTotal, 2147483647);
  EXPECT_EQ(summary.expenditureTotal, -1);
}

TEST(SummarizeTest, ComparesCodesAsCharactersNotAsBytes) {
  // 0x81 0xE0 and 0x87 0x90 are two byte forms of the one character "≒".
  const MonthlySummary summary =
      SummarizeBytes("0\x81\xE0,a\r\n", "2002/10/05,0\x87\x90,x,5\r\n2002/10/05,0\x81\xE0,x,6\r\n");
  ASSERT_EQ(summary.stage, Stage::Complete);
  EXPECT_EQ(Sums(summary.incomeRows), (std::vector<int32_t>{11}));
}

TEST(SummarizeTest, HoldsAtMost32767Categories) {
  std::string codes;
  for (int i = 0; i < 32767; ++i) codes += "101,x\r\n";
  EXPECT_EQ(SummarizeBytes(codes, "").stage, Stage::Complete);
  codes += "101,x\r\n";
  EXPECT_EQ(SummarizeBytes(codes, "").stage, Stage::Failed);
}

}  // namespace
}  // namespace velmora
