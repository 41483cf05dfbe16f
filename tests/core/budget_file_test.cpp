/*
 * Checks budgets from file to report. Parsing yields the budgets, the unread line numbers and all
 * lines; saving merges a new list into that parsed file, so what was not understood is written
 * back. Typed amounts go through a separate, more lenient reader. The report then joins budgets
 * with the expenditure categories of the code file and the sums of one month's ledger, and its
 * stage tells which input stopped it.
 */
#include "core/budgets/budget_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/program/program_files.h"
#include "core/report_lines.h"
#include "core/reports/budget_report.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

using testing::Cp932Lines;
using testing::ReadBytes;
using testing::WriteBytes;

std::vector<std::u16string> Codes(const std::vector<Budget>& budgets) {
  std::vector<std::u16string> codes;
  for (const Budget& budget : budgets) codes.push_back(budget.code);
  return codes;
}

std::vector<int32_t> Amounts(const std::vector<Budget>& budgets) {
  std::vector<int32_t> amounts;
  for (const Budget& budget : budgets) amounts.push_back(budget.amount);
  return amounts;
}

TEST(BudgetFileTest, ReadsCodeAndAmountLinesAndKeepsJunkApart) {
  // A budget line needs a code of three characters and an amount from 0 to 2147483647, without
  // grouping. The second 101 counts as unread, so the first line of a code wins and 30000 stands,
  // not 999.
  const BudgetFile file = ParseBudgetFile(
      "101,30000\r\n"
      "# my budgets\r\n"
      "102,1,500\r\n"
      "\r\n"
      "1030,100\r\n"
      "103,-5\r\n"
      "104,2147483648\r\n"
      "101,999\r\n"
      "\x8C\x8E\x8E\xFB,1\r\n"  // two characters
      "105,0\r\n"
      "106,2147483647");
  EXPECT_EQ(Codes(file.budgets), (std::vector<std::u16string>{u"101", u"105", u"106"}));
  EXPECT_EQ(Amounts(file.budgets), (std::vector<int32_t>{30000, 0, 2147483647}));
  EXPECT_EQ(file.unreadLines, (std::vector<int>{2, 3, 5, 6, 7, 8, 9}));
  EXPECT_EQ(file.lines.size(), 11u);
}

TEST(BudgetFileTest, AThreeCharacterJapaneseCodeReads) {
  // Length is counted in characters, not bytes: this code takes six bytes in CP932 and still
  // reads.
  const BudgetFile file = ParseBudgetFile(Cp932Lines({u"月収入,100"}));
  EXPECT_EQ(Codes(file.budgets), (std::vector<std::u16string>{u"月収入"}));
  EXPECT_TRUE(file.unreadLines.empty());
}

TEST(BudgetFileTest, RewritesBudgetsInPlaceKeepsJunkAndAppendsNewCodes) {
  const BudgetFile old = ParseBudgetFile(
      "101,30000\r\n"
      "junk line\r\n"
      "102,8000\r\n"
      "\r\n"
      "101,1\r\n"
      "103,5000\r\n");
  // The list passed in is the whole new state, in any order. Codes already in the file keep their
  // line, 102 goes because the list lacks it, and 104 is new and goes to the end. The later 101,1
  // was unread as a duplicate, so it stays like junk, as does the blank line.
  const std::optional<std::string> written =
      FormatBudgetFile(old, {{u"103", 6000}, {u"104", 700}, {u"101", 25000}});
  ASSERT_TRUE(written);
  EXPECT_EQ(*written,
            "101,25000\r\n"
            "junk line\r\n"
            "\r\n"
            "101,1\r\n"
            "103,6000\r\n"
            "104,700\r\n");
}

TEST(BudgetFileTest, RefusesACodeThatCp932CannotWrite) {
  EXPECT_EQ(FormatBudgetFile({}, {{u"1\u00E9\u4E00", 1}}), std::nullopt);
}

TEST(BudgetFileTest, WritesAtomicallyAndReadsBack) {
  testing::TempFolder folder;
  const std::filesystem::path path = folder / kBudgetFileName;
  // A missing file reads as one without budgets, so the first save needs no special case.
  ASSERT_EQ(ReadBudgetFile(path)->budgets.size(), 0u);
  WriteBytes(path, "x\r\n101,10\r\n");
  const std::optional<BudgetFile> old = ReadBudgetFile(path);
  ASSERT_TRUE(old);
  EXPECT_EQ(WriteBudgetFile(path, *old, {{u"101", 20}, {u"102", 30}}), BudgetSaveOutcome::Saved);
  EXPECT_EQ(ReadBytes(path), "x\r\n101,20\r\n102,30\r\n");
  // The budget file must be the only entry left in the folder, so a save leaves no helper file
  // behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);

  // Missing parent folders are not created; the save reports the failure instead.
  EXPECT_EQ(WriteBudgetFile(folder / "no" / "such" / kBudgetFileName, {}, {{u"101", 1}}),
            BudgetSaveOutcome::WriteFailed);
  EXPECT_EQ(ReadBudgetFile(folder.path()), std::nullopt);
}

TEST(BudgetFileTest, ChecksTypedBudgetsLikeAmounts) {
  struct Case {
    std::u16string_view text;
    std::optional<int32_t> amount;
  };
  // Typed text may have grouping commas, full-width digits and spaces around it, and a fraction is
  // cut off, so 12.5 gives 12. A comma with no digits after it, a sign or an amount above
  // 2147483647 is refused.
  for (const Case& c : std::vector<Case>{{u"30000", 30000},
                                         {u"30,000", 30000},
                                         {u"３０，０００", 30000},
                                         {u"１５００", 1500},
                                         {u" 500 ", 500},
                                         {u"0", 0},
                                         {u"12.5", 12},
                                         {u"-1", std::nullopt},
                                         {u"abc", std::nullopt},
                                         {u"3万", std::nullopt},
                                         {u"1,", std::nullopt},
                                         {u"2147483648", std::nullopt}}) {
    EXPECT_EQ(ReadBudgetInput(c.text), c.amount);
  }
}

TEST(BudgetReportTest, BudgetsOfUnknownCodesAndDuplicateCategoriesCountOnce) {
  const std::optional<std::vector<ExpenditureCategory>> categories = ExpenditureCategories(
      Cp932Lines({u"001,給料", u"101,食費", u"102,光熱費", u"101,食費2", u"2xx,他"}));
  ASSERT_TRUE(categories);
  ASSERT_EQ(categories->size(), 3u);
  EXPECT_EQ((*categories)[1].code, u"102");
  EXPECT_EQ((*categories)[1].name, u"光熱費");
  // Only codes among the expenditure categories count: 999 is unknown and 001 is not one of them,
  // so 5 and 7 are left out. Code 101 is listed twice, yet its 30000 is added once.
  EXPECT_EQ(MonthlyBudgetTotal(*categories, {{u"101", 30000}, {u"999", 5}, {u"001", 7}}), 30000);
  EXPECT_EQ(MonthlyBudgetTotal(*categories, {{u"101", 30000}, {u"102", 8000}}), 38000);
}

TEST(BudgetReportTest, ComparesEachBudgetedCategoryWithTheMonth) {
  testing::TempFolder folder;
  WriteBytes(folder / "vlmcode.ini",
             Cp932Lines({u"001,給料", u"101,食費", u"102,光熱費", u"103,雑費", u"104,娯楽"}));
  WriteBytes(folder / "200210.vlm",
             Cp932Lines({u"2002/10/25,001,給料,250000", u"2002/10/03,101,スーパー,31000",
                         u"2002/10/10,102,電気,4000", u"2002/10/11,104,映画,1800",
                         u"2002/10/12,103,文具,500"}));
  // The budgets are passed out of order, and 555 has no category: rows follow the code file, and
  // 555 gets neither a row nor a share of the total.
  const BudgetReport report = CompareWithBudgets(
      folder / "vlmcode.ini", folder / "200210.vlm",
      {{u"104", 0}, {u"102", 8000}, {u"101", 30000}, {u"103", 500}, {u"555", 100}});
  ASSERT_EQ(report.stage, BudgetReport::Stage::Complete);
  ASSERT_EQ(report.rows.size(), 4u);
  struct Expected {
    std::u16string name;
    int64_t budget, actual, remaining;
    std::optional<int64_t> percent;
    bool over;
  };
  // Percentages are cut, not rounded: 31000 of 30000 is 103.3 and gives 103. A budget used up
  // exactly is not over, and a budget of 0 has no percentage but is over once anything is spent.
  const std::vector<Expected> expected = {{u"食費", 30000, 31000, -1000, 103, true},
                                          {u"光熱費", 8000, 4000, 4000, 50, false},
                                          {u"雑費", 500, 500, 0, 100, false},
                                          {u"娯楽", 0, 1800, -1800, std::nullopt, true}};
  for (size_t k = 0; k < expected.size(); ++k) {
    const BudgetRow& row = report.rows[k];
    EXPECT_EQ(row.name, expected[k].name);
    EXPECT_EQ(row.budget, expected[k].budget);
    EXPECT_EQ(row.actual, expected[k].actual);
    EXPECT_EQ(row.remaining, expected[k].remaining);
    EXPECT_EQ(row.percentUsed, expected[k].percent);
    EXPECT_EQ(row.over, expected[k].over);
  }
  EXPECT_EQ(report.total.name, u"合計");
  // 30000 + 8000 + 500 + 0. The salary of 250000 stays out of the actual total, which is 31000 +
  // 4000 + 500 + 1800 = 37300, or 96.8 percent, cut to 96.
  EXPECT_EQ(report.total.budget, 38500);
  EXPECT_EQ(report.total.actual, 37300);
  EXPECT_EQ(report.total.percentUsed, 96);
  EXPECT_FALSE(report.total.over);

  EXPECT_EQ(CompareWithBudgets(folder / "none.ini", folder / "200210.vlm", {}).stage,
            BudgetReport::Stage::CodeFileMissing);
  WriteBytes(folder / "bad.vlm", Cp932Lines({u"2002/10/03,101,スーパー,千円"}));
  // A single amount that is no number makes the whole ledger unreadable, rather than leaving that
  // line out of the sums.
  EXPECT_EQ(CompareWithBudgets(folder / "vlmcode.ini", folder / "bad.vlm", {}).stage,
            BudgetReport::Stage::LedgerUnreadable);
}

}  // namespace
}  // namespace velmora
