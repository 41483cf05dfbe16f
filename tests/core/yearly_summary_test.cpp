/*
 * Writes small ledgers into a temporary folder, sums a year of them and checks the result step by
 * step: the months' status and sums, the year's totals, the table and CSV built from them, and the
 * sentences that name what did not read. Tests of the table alone pass the bytes of the months
 * directly and touch no folder. The last test takes the monthly summary as its reference and
 * compares the two on generated years. Months are counted from 1 in file names but from 0 in the
 * arrays, so months[2] is March.
 */
#include "core/reports/yearly_summary.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <stop_token>
#include <string>
#include <vector>

#include "core/report_lines.h"
#include "core/reports/ledger_form.h"
#include "core/reports/read_problems.h"
#include "core/reports/yearly_table.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

using testing::Cp932Lines;
using testing::WriteBytes;

// The folder is a member, so a test starts from a new one that holds only the code file, and
// writes the ledgers it needs before it calls Year. A month not written is a month without a file.
class YearlySummaryTest : public ::testing::Test {
 protected:
  // The order of these lines is the order the tests expect of the names and sums: 給料 before 賞与, 食費
  // before 光熱費. The codes starting with 0 come out as income, those starting with 1 as
  // expenditure.
  void SetUp() override {
    WriteBytes(folder / "vlmcode.ini",
               Cp932Lines({u"001,給料", u"002,賞与", u"101,食費", u"102,光熱費"}));
  }

  // The month given here picks only the file name, as 200201.vlm for 2002 and 1. The dates inside
  // the lines are not checked against it.
  void WriteMonth(int year, int month, std::initializer_list<std::u16string_view> lines) {
    WriteBytes(folder / LedgerMonth{year, month}.FileName(), Cp932Lines(lines));
  }

  // Leaves out the progress callback, the stop token and the closing day, so a month is its own
  // file. The folder is read again on each call, so ledgers have to be written before it.
  YearlySummary Year(int year) {
    return SummarizeYear(folder / "vlmcode.ini", folder.path(), year);
  }

  testing::TempFolder folder;
};

// Also covers an amount with a thousands comma: the line ending in 3,500 has one comma more than
// the others and must count as 3500, not as 3.
TEST_F(YearlySummaryTest, SumsEachMonthAndTheYearPerCategory) {
  WriteMonth(2002, 1,
             {u"2002/01/25,001,給料,250000", u"2002/01/03,101,スーパー,3,500",
              u"2002/01/10,102,電気,4200"});
  WriteMonth(2002, 2, {u"2002/02/25,001,給料,250000", u"2002/02/14,101,外食,12000"});
  WriteMonth(2002, 12, {u"2002/12/10,002,冬の賞与,400000", u"2002/12/24,101,ケーキ,3000"});
  const YearlySummary year = Year(2002);

  EXPECT_EQ(year.incomeNames, (std::vector<std::u16string>{u"給料", u"賞与"}));
  EXPECT_EQ(year.expenditureNames, (std::vector<std::u16string>{u"食費", u"光熱費"}));
  EXPECT_EQ(year.months[0].status, MonthStatus::Read);
  // 賞与 has no line in January but keeps its place with a 0, so the sums stay parallel to
  // incomeNames.
  EXPECT_EQ(year.months[0].incomeSums, (std::vector<int32_t>{250000, 0}));
  EXPECT_EQ(year.months[0].expenditureSums, (std::vector<int32_t>{3500, 4200}));
  // 250000 of income less 3500 and 4200 of expenditure.
  EXPECT_EQ(year.months[0].difference, 242300);
  EXPECT_EQ(year.months[2].status, MonthStatus::NoFile);
  EXPECT_EQ(year.months[11].incomeSums, (std::vector<int32_t>{0, 400000}));

  // 給料 is 250000 twice and 賞与 the 400000 of December. 食費 below is 3500 + 12000 + 3000 = 18500, and
  // the year's difference is 900000 - 22700 = 877300.
  EXPECT_EQ(year.incomeYear, (std::vector<int64_t>{500000, 400000}));
  EXPECT_EQ(year.expenditureYear, (std::vector<int64_t>{18500, 4200}));
  EXPECT_EQ(year.incomeTotal, 900000);
  EXPECT_EQ(year.expenditureTotal, 22700);
  EXPECT_EQ(year.difference, 877300);
  EXPECT_EQ(year.monthsRead, 3);
  EXPECT_TRUE(year.UnreadableFiles().empty());
}

// A month's sums are 32-bit and the year's 64-bit. The amounts are chosen so that one month still
// fits, with 2147483647 the largest 32-bit value, while two months together no longer do.
TEST_F(YearlySummaryTest, YearTotalsBeyondThe32BitRangeAreExact) {
  for (int month = 1; month <= 12; ++month) {
    WriteMonth(2003, month, {u"2003/01/01,001,a,2000000000", u"2003/01/02,101,b,2147483647"});
  }
  const YearlySummary year = Year(2003);
  // Twelve times 2000000000; the expenditure is twelve times 2147483647. A total kept in 32 bits
  // would wrap long before December.
  EXPECT_EQ(year.incomeYear[0], 24000000000);
  EXPECT_EQ(year.expenditureYear[0], 25769803764);
  EXPECT_EQ(year.incomeTotal, 24000000000);
  EXPECT_EQ(year.expenditureTotal, 25769803764);
  EXPECT_EQ(year.difference, -1769803764);
  const YearlyTable table = BuildYearlyTable(year, 2147483647);
  // Row 6 is the budget because four category rows and the two totals stand before it. Its year is
  // the monthly budget times the twelve months read, which also needs 64 bits.
  EXPECT_EQ(table.rows[6].label, u"予算");
  EXPECT_EQ(table.rows[6].cells[kYearColumn], 25769803764);
}

// The amounts add up to 501, which divides evenly by the 3 months read. Dividing by 12 would give
// 42, so the expected 167 shows which divisor is used.
TEST_F(YearlySummaryTest, AMissingMonthIsLeftOutOfTheAverage) {
  WriteMonth(2002, 1, {u"2002/01/25,001,給料,100"});
  WriteMonth(2002, 2, {u"2002/02/25,001,給料,200"});
  WriteMonth(2002, 4, {u"2002/04/25,001,給料,201"});
  const YearlySummary year = Year(2002);
  EXPECT_EQ(year.months[2].status, MonthStatus::NoFile);
  EXPECT_EQ(year.monthsRead, 3);
  const YearlyTable table = BuildYearlyTable(year);
  const YearlyTableRow& salary = table.rows[0];
  EXPECT_EQ(salary.cells[0], 100);
  // The missing month's cell has no value at all, which keeps it apart from a month that was read
  // and came to 0.
  EXPECT_EQ(salary.cells[2], std::nullopt);
  EXPECT_EQ(salary.cells[kYearColumn], 501);
  EXPECT_EQ(salary.cells[kAverageColumn], 167);
}

// The 29th adds its 2000 to February's 1000, and March's 500 then makes the year 3500. A date
// check that knew only 28 days would lose the 2000.
TEST_F(YearlySummaryTest, AFebruaryOfALeapYearCountsItsTwentyNinthDay) {
  WriteMonth(2004, 2, {u"2004/02/28,101,食品,1000", u"2004/02/29,101,食品,2000"});
  WriteMonth(2004, 3, {u"2004/03/01,101,食品,500"});
  const YearlySummary year = Year(2004);
  EXPECT_EQ(year.months[1].expenditureSums, (std::vector<int32_t>{3000, 0}));
  EXPECT_EQ(year.expenditureYear, (std::vector<int64_t>{3500, 0}));
}

// Sets a good month beside three kinds of trouble: an amount that is no number, a file in another
// encoding, and a directory where a file should be. Only the first and the last make the month
// unreadable.
TEST_F(YearlySummaryTest, AFileThatDoesNotReadIsNamedNeverCountedAsEmpty) {
  WriteMonth(2002, 5, {u"2002/05/01,101,食品,1000"});
  WriteMonth(2002, 6, {u"2002/06/01,101,食品,千円"});
  // A ledger saved in UTF-16 by another program: no line holds a code of the table.
  WriteBytes(folder / LedgerMonth{2002, 7}.FileName(), std::string("\xFF\xFE"
                                                                   "2\0000\0",
                                                                   6));
  // A directory under the ledger's name is found in the folder but cannot be read as a file, so
  // August must come out as Unreadable and not as NoFile.
  std::filesystem::create_directory(folder / LedgerMonth{2002, 8}.FileName());
  const YearlySummary year = Year(2002);
  EXPECT_EQ(year.months[4].status, MonthStatus::Read);
  EXPECT_EQ(year.months[5].status, MonthStatus::Unreadable);
  // The summary reads the other encoding as it reads any line, so the month says so.
  EXPECT_EQ(year.months[6].status, MonthStatus::Read);
  // The six bytes hold no line break and so count as one line. Their length is passed explicitly
  // because the text contains zero bytes, and the escape \000 takes three digits, which leaves the
  // 0 after it as a character of its own.
  EXPECT_EQ(year.months[6].malformedLines, 1);
  EXPECT_EQ(year.months[4].malformedLines, 0);
  EXPECT_EQ(year.months[7].status, MonthStatus::Unreadable);
  EXPECT_EQ(year.UnreadableFiles(),
            (std::vector<std::filesystem::path>{folder / "200206.vlm", folder / "200208.vlm"}));
  // May and July. July adds nothing to the sums, so the year's expenditure is May's 1000.
  EXPECT_EQ(year.monthsRead, 2);
  EXPECT_EQ(year.expenditureTotal, 1000);
}

// The ledger itself is good, but without the codes its lines cannot be put into categories. The
// month must therefore be reported as unreadable, not read with sums of zero.
TEST_F(YearlySummaryTest, WithoutTheCodeFileEveryLedgerIsUnreadable) {
  std::filesystem::remove(folder / "vlmcode.ini");
  WriteMonth(2002, 3, {u"2002/03/01,101,食品,1000"});
  const YearlySummary year = Year(2002);
  EXPECT_TRUE(year.codeFileMissing);
  EXPECT_TRUE(year.incomeNames.empty());
  EXPECT_EQ(year.UnreadableFiles(), (std::vector<std::filesystem::path>{folder / "200203.vlm"}));
  EXPECT_EQ(year.monthsRead, 0);
}

// 2147483647 - (-2) is 2147483649, two more than a 32-bit difference can hold. The month stays
// Read and gives up only its difference, while the year's 64-bit difference still has the exact
// figure.
TEST_F(YearlySummaryTest, AMonthWhoseDifferenceFailsKeepsItsSumsAndShowsNoBalance) {
  WriteMonth(2002, 1, {u"2002/01/01,001,a,2147483647", u"2002/01/02,101,b,-2"});
  const YearlySummary year = Year(2002);
  EXPECT_EQ(year.months[0].status, MonthStatus::Read);
  EXPECT_EQ(year.months[0].difference, std::nullopt);
  EXPECT_EQ(year.difference, 2147483649);
  const YearlyTable table = BuildYearlyTable(year);
  EXPECT_EQ(table.rows.back().label, u"収支");
  EXPECT_EQ(table.rows.back().cells[0], std::nullopt);
  EXPECT_EQ(table.rows.back().cells[kYearColumn], 2147483649);
}

// The file found keeps the spelling it has on disk, here 200203.VLM, so that is the path the month
// reports. A name that only begins like a ledger's, as 200204.vlm.bak, must not stand in for the
// month.
TEST_F(YearlySummaryTest, AMonthCopiedFromWindowsCountsWhateverTheCaseOfItsName) {
  WriteBytes(folder / "200203.VLM", Cp932Lines({u"2002/03/01,101,食品,1000"}));
  WriteBytes(folder / "200204.vlm.bak", Cp932Lines({u"2002/04/01,101,食品,2000"}));
  const YearlySummary year = Year(2002);
  EXPECT_EQ(year.months[2].status, MonthStatus::Read);
  EXPECT_EQ(year.months[2].file, folder / "200203.VLM");
  EXPECT_EQ(year.months[3].status, MonthStatus::NoFile);
  EXPECT_EQ(year.expenditureTotal, 1000);
}

// The count goes up for months without a file too: only January exists here, yet the callback runs
// twelve times.
TEST_F(YearlySummaryTest, ReportsProgressAfterEveryMonth) {
  WriteMonth(2002, 1, {u"2002/01/01,101,食品,1000"});
  std::vector<int> done;
  SummarizeYear(folder / "vlmcode.ini", folder.path(), 2002,
                [&](int months) { done.push_back(months); });
  EXPECT_EQ(done, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

// The stop is requested from inside the progress callback, after February is counted, so the
// summary must look at the token between two months. The months already read stay in the totals:
// 1000 + 2000.
TEST_F(YearlySummaryTest, EndsOnceAStopIsRequested) {
  WriteMonth(2002, 1, {u"2002/01/01,101,食品,1000"});
  WriteMonth(2002, 2, {u"2002/02/01,101,食品,2000"});
  WriteMonth(2002, 3, {u"2002/03/01,101,食品,3000"});
  std::stop_source stop;
  std::vector<int> done;
  const YearlySummary year = SummarizeYear(
      folder / "vlmcode.ini", folder.path(), 2002,
      [&](int months) {
        done.push_back(months);
        if (months == 2) stop.request_stop();
      },
      stop.get_token());
  EXPECT_EQ(done, (std::vector<int>{1, 2}));
  EXPECT_EQ(year.monthsRead, 2);
  EXPECT_EQ(year.expenditureTotal, 3000);
  // March's file exists, but it was not reached, so the month still has the status of one without
  // a file. A stopped summary therefore cannot be told from a year with few files by its statuses.
  EXPECT_EQ(year.months[2].status, MonthStatus::NoFile);

  // With a token already stopped, not even January is read.
  const YearlySummary stopped =
      SummarizeYear(folder / "vlmcode.ini", folder.path(), 2002, {}, stop.get_token());
  EXPECT_EQ(stopped.monthsRead, 0);
}

// The form is a date of ten characters with slashes, then at least three commas. The description
// and the amount may be empty, and further commas may belong to either. Whether the amount is a
// number is not asked here.
TEST(LedgerFormTest, TellsLinesOfTheWrittenFormFromOthers) {
  struct Case {
    std::string_view ledger;
    int malformed;
  };
  // In the last case the blank line does not count. The two counted are xyz and 2002/10/06,1,2,
  // which has only two commas. The case with zero bytes gives its length of 5, as a plain literal
  // would end at the first of them.
  for (const Case& c :
       std::vector<Case>{{"2002/10/05,101,a,100", 0},
                         {"2002/10/05,101,,", 0},
                         {"2002/10/05,101,a,b,1,500", 0},
                         {"2002/10/5,101,a,100", 1},
                         {"2002-10-05,101,a,100", 1},
                         {"2002/10/05,101,a100", 1},
                         {"2002/10/05", 1},
                         {std::string_view("2\0000\0/", 5), 1},
                         {"2002/10/05,101,a,100\r\n\r\nxyz\r\n2002/10/06,1,2\r\n", 2}}) {
    EXPECT_EQ(CountMalformedLines(c.ledger), c.malformed) << c.ledger;
  }
}

// The three checks build on one folder: first no ledger at all, then a bad and a partly malformed
// one, then the same two without a code file.
TEST(ReadProblemsTest, NamesWhatTheYearCouldNotRead) {
  testing::TempFolder folder;
  WriteBytes(folder / "vlmcode.ini", Cp932Lines({u"101,食費"}));
  EXPECT_EQ(
      DescribeYearProblems(SummarizeYear(folder / "vlmcode.ini", folder.path(), 2002)),
      (std::vector<std::u16string>{
          u"このフォルダには 2002 年の家計簿ファイル (200201.vlm～200212.vlm) がありません。"}));
  WriteBytes(folder / "200203.vlm", Cp932Lines({u"2002/03/01,101,a,abc"}));
  WriteBytes(folder / "200204.vlm", Cp932Lines({u"2002/04/01,101,a,1", u"x", u"y"}));
  EXPECT_EQ(
      DescribeYearProblems(SummarizeYear(folder / "vlmcode.ini", folder.path(), 2002)),
      (std::vector<std::u16string>{u"200203.vlm を読めませんでした。この月は集計に含めていません。",
                                   u"200204.vlm に家計簿の形でない行が 2 行あります "
                                   u"(別の文字コードのファイルかもしれません)。"}));
  // The missing code file is named first, then the months in order. April can no longer be read,
  // so its sentence about two malformed lines gives way to the one for an unreadable file.
  EXPECT_EQ(DescribeYearProblems(SummarizeYear(folder / "none.ini", folder.path(), 2002)),
            (std::vector<std::u16string>{
                u"区分コードファイル vlmcode.ini がありません。",
                u"200203.vlm を読めませんでした。この月は集計に含めていません。",
                u"200204.vlm を読めませんでした。この月は集計に含めていません。"}));
}

// A file that could not be read is nullopt and gets one sentence for the whole; a file with bad
// lines gets one sentence that lists their numbers.
TEST(ReadProblemsTest, NamesTheBudgetAndBalanceLinesThatDoNotRead) {
  EXPECT_EQ(DescribeBudgetProblems(std::nullopt),
            (std::vector<std::u16string>{u"予算ファイル vlmbudget.ini を読めませんでした。"}));
  EXPECT_EQ(DescribeBudgetProblems(ParseBudgetFile("101,5\r\n")), std::vector<std::u16string>{});
  EXPECT_EQ(DescribeBudgetProblems(ParseBudgetFile("101,5\r\nabc\r\n\r\n102,x\r\n")),
            (std::vector<std::u16string>{
                u"予算ファイル vlmbudget.ini の 2, 4 行目を読めないため無視しました。"}));
  EXPECT_EQ(DescribeBalanceProblems(ParseBalanceFile("200209,10000\r\n2002/10,5\r\n")),
            (std::vector<std::u16string>{
                u"残高ファイル vlmbalance.ini の 2 行目を読めないため無視しました。"}));
}

// 1206 / 12 is 100.5 and becomes 101, and -1206 becomes -101, so the sign does not change the size
// of the average. 1205 / 12 is about 100.4 and stays 100. With no month read the average is 0 and
// nothing is divided.
TEST(MonthlyAverageTest, RoundsHalvesAwayFromZero) {
  struct Case {
    int64_t figure;
    int months;
    int64_t average;
  };
  for (const Case& c : std::vector<Case>{{1200, 12, 100},
                                         {1206, 12, 101},
                                         {1205, 12, 100},
                                         {-1206, 12, -101},
                                         {5, 2, 3},
                                         {-5, 2, -3},
                                         {24000000000, 11, 2181818182},
                                         {7, 0, 0}}) {
    EXPECT_EQ(MonthlyAverage(c.figure, c.months), c.average) << c.figure << "/" << c.months;
  }
}

// The code 201 is in the code file but gets no row, as it is neither income nor expenditure. With
// only March given, the year and average of a row are both March's figure.
TEST(YearlyTableTest, ListsIncomeThenExpenditureThenTotalsBudgetAndBalance) {
  const std::string codes = Cp932Lines({u"001,給料", u"101,食費", u"201,その他"});
  // The array holds views, not copies, so the bytes of a month need a named string that outlives
  // the call. An empty slot is a month without a file.
  std::array<std::optional<std::string_view>, 12> months;
  const std::string march = Cp932Lines({u"2002/03/25,001,給料,1000", u"2002/03/02,101,米,3000"});
  months[2] = march;
  const YearlyTable table = BuildYearlyTable(SummarizeYearBytes(codes, months, 2002), 2500);

  EXPECT_EQ(table.headers[0], u"1月");
  EXPECT_EQ(table.headers[11], u"12月");
  EXPECT_EQ(table.headers[kYearColumn], u"年計");
  EXPECT_EQ(table.headers[kAverageColumn], u"月平均");
  std::vector<std::u16string> labels;
  for (const YearlyTableRow& row : table.rows) labels.push_back(row.label);
  EXPECT_EQ(labels, (std::vector<std::u16string>{u"給料", u"食費", u"収入合計", u"支出合計",
                                                 u"予算", u"収支"}));
  const YearlyTableRow& budget = table.rows[4];
  EXPECT_EQ(budget.cells[0], std::nullopt);
  EXPECT_EQ(budget.cells[2], 2500);
  EXPECT_EQ(budget.cells[kYearColumn], 2500);  // of the one month read, as 支出合計's year
  EXPECT_EQ(budget.cells[kAverageColumn], 2500);
  EXPECT_EQ(table.rows[5].cells[2], -2000);
  EXPECT_EQ(table.rows[5].cells[kAverageColumn], -2000);
}

// With four months read, the budget's year is 4 x 2500 = 10000 and its average is 2500 again. With
// none, both cells are empty and not 0, since there is nothing to compare a budget with.
TEST(YearlyTableTest, TheBudgetsYearIsThatOfTheMonthsRead) {
  const std::string codes = Cp932Lines({u"101,食費"});
  const std::string food = Cp932Lines({u"2002/01/02,101,米,3000"});
  const struct {
    std::vector<int> months;  // 0-based months with a file
    std::optional<int64_t> year;
    std::optional<int64_t> average;
  } cases[] = {
      {{}, std::nullopt, std::nullopt},
      {{0}, 2500, 2500},
      {{0, 1, 5, 11}, 10000, 2500},
  };
  for (const auto& year : cases) {
    std::array<std::optional<std::string_view>, 12> months;
    // The same January line serves whichever month is filled. Only the fact that the month reads
    // matters to the budget.
    for (int month : year.months) months[static_cast<size_t>(month)] = food;
    const YearlyTable table = BuildYearlyTable(SummarizeYearBytes(codes, months, 2002), 2500);
    // One category and the two totals come before the budget, so it is row 3. The label is
    // asserted first so that a change in the rows fails there and not in the figures.
    const YearlyTableRow& budget = table.rows[3];
    ASSERT_EQ(budget.label, u"予算");
    EXPECT_EQ(budget.cells[kYearColumn], year.year) << year.months.size();
    EXPECT_EQ(budget.cells[kAverageColumn], year.average) << year.months.size();
  }
}

// January's 支出合計 is written as 0 because the month was read, while the months without a file are
// empty between their commas. A name containing a comma is quoted, and 1,000 comes out as 1000. No
// budget is passed, so there is no 予算 row.
TEST(YearlyTableTest, WritesItsCsvWithPlainNumbersAndEmptyCells) {
  const std::string codes = Cp932Lines({u"001,給料", u"101,食費,雑費"});
  std::array<std::optional<std::string_view>, 12> months;
  const std::string january = Cp932Lines({u"2002/01/25,001,給料,1,000", u"2002/01/02,101,米,0"});
  months[0] = january;
  const std::string csv = YearlyCsv(BuildYearlyTable(SummarizeYearBytes(codes, months, 2002)));
  EXPECT_EQ(csv,
            "\xEF\xBB\xBF"
            "区分,1月,2月,3月,4月,5月,6月,7月,8月,9月,10月,11月,12月,年計,月平均\r\n"
            "給料,1000,,,,,,,,,,,,1000,1000\r\n"
            "\"食費,雑費\",0,,,,,,,,,,,,0,0\r\n"
            "収入合計,1000,,,,,,,,,,,,1000,1000\r\n"
            "支出合計,0,,,,,,,,,,,,0,0\r\n"
            "収支,1000,,,,,,,,,,,,1000,1000\r\n");
}

// ---- Month m of the year is exactly the monthly summary of yyyymm.vlm, on generated years.

std::u16string RandomLine(std::mt19937& random) {
  // Some of these codes, such as 104 and 2x3, are not in the code file of the test below, so lines
  // without a matching category occur as well.
  static const std::vector<std::u16string> codes = {u"001", u"002", u"101", u"102", u"103",
                                                    u"104", u"1",   u"2x3", u"10"};
  static const std::vector<std::u16string> amounts = {
      u"1200", u"35,000", u"12.5", u"-300", u"0", u"2147483647", u"abc", u" 99 ", u"1,5"};
  static const std::vector<std::u16string> descriptions = {u"スーパー", u"a,b", u"", u"電気代"};
  // The standard does not fix how uniform_int_distribution maps the generator's numbers, so the
  // same seed gives the same lines only with the same library.
  auto pick = [&](const std::vector<std::u16string>& from) {
    return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random)];
  };
  // Mostly good lines, so that most months read; a few of every kind of trouble.
  const bool trouble = std::uniform_int_distribution<int>(0, 60)(random) == 0;
  // A usual amount is a 1 and one digit repeated three times, from 1000 and 1111 up to 1999. About
  // one line in 61 draws from the list instead, where some entries are still good amounts.
  const std::u16string amount =
      trouble ? pick(amounts) : std::u16string(u"1") + std::u16string(3, u'0' + random() % 10);
  // The date is in May 2002 with a day of one digit, whichever file the line goes into. The
  // comparison thus also covers lines whose date does not match the file's month.
  return u"2002/05/" + std::u16string(1, u'1' + random() % 9) + u"," + pick(codes) + u"," +
         pick(descriptions) + u"," + amount;
}

// Names and sums are taken in row order, so comparing the vectors checks the order of the
// categories as well as their content.
std::vector<std::u16string> Rows(const std::vector<SummaryRow>& rows) {
  std::vector<std::u16string> names;
  for (const SummaryRow& row : rows) names.push_back(row.name);
  return names;
}

std::vector<int32_t> SumsOf(const std::vector<SummaryRow>& rows) {
  std::vector<int32_t> sums;
  for (const SummaryRow& row : rows) sums.push_back(row.sum);
  return sums;
}

// The code file is awkward on purpose: it repeats 101, has a name with a comma, a blank line and a
// code that is no number. Both summaries must treat these alike.
TEST(YearlyDifferentialTest, EveryMonthEqualsTheMonthlySummaryOfItsFile) {
  testing::TempFolder folder;
  WriteBytes(folder / "vlmcode.ini",
             Cp932Lines({u"001,給料", u"002,賞与", u"101,食費", u"102,光熱費", u"101,重複",
                         u"103,雑費,その他", u"", u"2xx,不明"}));
  std::mt19937 random(20021020);
  for (int year = 2001; year <= 2006; ++year) {
    for (int month = 1; month <= 12; ++month) {
      const std::filesystem::path file = folder / LedgerMonth{year, month}.FileName();
      if (random() % 7 == 0) continue;  // a month without a file
      // From 0 to 39 lines. With 0 the file exists but is empty, which is a different case from
      // the month skipped above.
      const int lines = static_cast<int>(random() % 40);
      std::string bytes;
      for (int k = 0; k < lines; ++k) bytes += Cp932Lines({RandomLine(random)});
      WriteBytes(file, bytes);
    }
    const YearlySummary summary = SummarizeYear(folder / "vlmcode.ini", folder.path(), year);
    int64_t income = 0;
    int64_t expenditure = 0;
    for (int month = 1; month <= 12; ++month) {
      SCOPED_TRACE(std::to_string(year) + "/" + std::to_string(month));
      const std::filesystem::path file = folder / LedgerMonth{year, month}.FileName();
      const YearlyMonth& column = summary.months[static_cast<size_t>(month - 1)];
      if (!std::filesystem::exists(file)) {
        EXPECT_EQ(column.status, MonthStatus::NoFile);
        continue;
      }
      // The reference result, read from the same two files. A failed stage must match an
      // unreadable column, and such a month adds nothing to the year's expected totals.
      const MonthlySummary monthly = Summarize(folder / "vlmcode.ini", file);
      if (monthly.stage == MonthlySummary::Stage::Failed) {
        EXPECT_EQ(column.status, MonthStatus::Unreadable);
        continue;
      }
      // An assertion, not an expectation: the comparisons below mean something only for a month
      // that was read.
      ASSERT_EQ(column.status, MonthStatus::Read);
      EXPECT_EQ(summary.incomeNames, Rows(monthly.incomeRows));
      EXPECT_EQ(summary.expenditureNames, Rows(monthly.expenditureRows));
      EXPECT_EQ(column.incomeSums, SumsOf(monthly.incomeRows));
      EXPECT_EQ(column.expenditureSums, SumsOf(monthly.expenditureRows));
      EXPECT_EQ(column.incomeTotal, monthly.incomeTotal);
      EXPECT_EQ(column.expenditureTotal, monthly.expenditureTotal);
      // A monthly summary that is neither Failed nor Complete has its sums but no difference, and
      // the column must then lack one too.
      EXPECT_EQ(column.difference.has_value(), monthly.stage == MonthlySummary::Stage::Complete);
      if (column.difference) {
        EXPECT_EQ(*column.difference, monthly.difference);
      }
      income += monthly.incomeTotal;
      expenditure += monthly.expenditureTotal;
    }
    // The expected totals were added up in 64 bits from the months that read, so this checks both
    // the addition and that unreadable months were left out.
    EXPECT_EQ(summary.incomeTotal, income);
    EXPECT_EQ(summary.expenditureTotal, expenditure);
  }
}

}  // namespace
}  // namespace velmora
