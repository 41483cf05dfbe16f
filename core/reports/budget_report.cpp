/*
 * Sets the monthly budgets against what a ledger's lines spent. The code file yields the
 * expenditure categories, the monthly summary yields their sums, and the two lists are paired by
 * position, so both must pick the same categories in the same order. Budgets are looked up by
 * code, and a code that comes twice counts at its first place, both in the report and in the
 * budget total.
 */
#include "core/reports/budget_report.h"

#include <algorithm>
#include <system_error>

#include "core/categories/report_categories.h"
#include "core/files/line_file.h"
#include "core/files/small_file.h"
#include "core/reports/monthly_summary.h"

namespace velmora {
namespace {

bool IsFirstWithItsCode(const std::vector<ExpenditureCategory>& categories, size_t index) {
  for (size_t k = 0; k < index; ++k) {
    if (categories[k].code == categories[index].code) return false;
  }
  return true;
}

BudgetRow Compare(std::u16string name, int64_t budget, int64_t actual) {
  BudgetRow row{std::move(name), budget, actual, budget - actual, std::nullopt, false};
  // Multiplied first, since dividing first would give 0 for anything below the budget: 2,999 of
  // 3,000 is 299,900 / 3,000, so 99.
  if (budget > 0) row.percentUsed = actual * 100 / budget;
  // Spending exactly the budget keeps to it; only what goes beyond is over.
  row.over = actual > budget;
  return row;
}

}  // namespace

std::optional<std::vector<ExpenditureCategory>> ExpenditureCategories(std::string_view codeFile) {
  const std::optional<std::vector<ReportCategory>> all = ReadReportCategories(codeFile);
  if (!all) return std::nullopt;
  std::vector<ExpenditureCategory> categories;
  // The monthly summary lists a category as expenditure when its code begins with "1".
  for (const ReportCategory& category : *all) {
    if (category.code[0] == u'1') categories.push_back({category.code, category.name});
  }
  return categories;
}

std::optional<std::vector<ExpenditureCategory>> ReadExpenditureCategories(
    const std::filesystem::path& codeFile) {
  const SmallFile codes = ReadSmallFile(codeFile);
  if (codes.state != SmallFileState::Read) return std::nullopt;
  return ExpenditureCategories(codes.bytes);
}

std::vector<ExpenditureCategory> FirstOfEachCode(const std::vector<ExpenditureCategory>& all) {
  std::vector<ExpenditureCategory> categories;
  for (size_t k = 0; k < all.size(); ++k) {
    if (IsFirstWithItsCode(all, k)) categories.push_back(all[k]);
  }
  return categories;
}

int64_t MonthlyBudgetTotal(const std::vector<ExpenditureCategory>& categories,
                           const std::vector<Budget>& budgets) {
  int64_t total = 0;
  for (const ExpenditureCategory& category : FirstOfEachCode(categories)) {
    total += FindBudget(budgets, category.code).value_or(0);
  }
  return total;
}

BudgetReport CompareWithBudgets(const std::filesystem::path& codeFile, const LedgerSpan& ledger,
                                const std::vector<Budget>& budgets) {
  BudgetReport report;
  const MonthlySummary summary = Summarize(codeFile, ledger);
  if (summary.stage == MonthlySummary::Stage::CodeFileMissing) {
    report.stage = BudgetReport::Stage::CodeFileMissing;
    return report;
  }
  const std::optional<std::vector<ExpenditureCategory>> categories =
      ReadExpenditureCategories(codeFile);
  // The code file has been read again after the summary, and row k must still belong to category
  // k; differing counts show that it does not. The report then keeps its initial stage,
  // LedgerUnreadable, and has no rows.
  if (summary.stage == MonthlySummary::Stage::Failed || !categories ||
      categories->size() != summary.expenditureRows.size()) {
    return report;
  }

  int64_t budgetTotal = 0;
  int64_t actualTotal = 0;
  for (size_t k = 0; k < categories->size(); ++k) {
    const std::optional<int32_t> budget = FindBudget(budgets, (*categories)[k].code);
    // A budget of 0 is still a budget and gets its row; a category without one is left out of the
    // totals too, its spending included.
    if (!budget || !IsFirstWithItsCode(*categories, k)) continue;
    const int64_t actual = summary.expenditureRows[k].sum;
    report.rows.push_back(Compare((*categories)[k].name, *budget, actual));
    budgetTotal += *budget;
    actualTotal += actual;
  }
  // The total is judged on the sums, not on the rows: budgets of 30,000 and 10,000 with 25,000 and
  // 12,000 spent leave 3,000 at 92 %, not over, although the second row is.
  report.total = Compare(u"合計", budgetTotal, actualTotal);
  report.stage = BudgetReport::Stage::Complete;
  return report;
}

}  // namespace velmora
