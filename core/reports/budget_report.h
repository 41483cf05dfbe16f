#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/budgets/budget_file.h"
#include "core/reports/ledger_span.h"

namespace velmora {

// An expenditure category of the code file: a row of the monthly summary's expenditure list,
// with the code that budgets are kept by.
struct ExpenditureCategory {
  std::u16string code;
  std::u16string name;
};

// The expenditure categories of the code file's bytes, in the order of the monthly summary's
// expenditure list; nothing when the summary could not read them.
std::optional<std::vector<ExpenditureCategory>> ExpenditureCategories(std::string_view codeFile);
// The same from the file; nothing when it is missing or cannot be read.
std::optional<std::vector<ExpenditureCategory>> ReadExpenditureCategories(
    const std::filesystem::path& codeFile);

// The categories less those whose code an earlier one has: a later one gets no amounts in the
// monthly summary, so it gets no budget of its own either.
std::vector<ExpenditureCategory> FirstOfEachCode(const std::vector<ExpenditureCategory>& all);

// What the monthly budgets of the code file's categories add up to. A code listed twice in
// the code file counts once, and a budget of a code in no category not at all.
int64_t MonthlyBudgetTotal(const std::vector<ExpenditureCategory>& categories,
                           const std::vector<Budget>& budgets);

// One budgeted category against what its ledger month spent.
struct BudgetRow {
  std::u16string name;
  int64_t budget = 0;
  int64_t actual = 0;
  int64_t remaining = 0;  // budget minus actual; below zero when overspent
  // The whole percent of the budget used, rounded down; nothing for a budget of 0.
  std::optional<int64_t> percentUsed;
  bool over = false;  // used more than the budget (anything spent of a budget of 0)
};

struct BudgetReport {
  enum class Stage {
    CodeFileMissing,
    LedgerUnreadable,  // the monthly summary of the ledger failed
    Complete,
  };
  Stage stage = Stage::LedgerUnreadable;
  std::vector<BudgetRow> rows;  // budgeted categories, in the order of the code file
  BudgetRow total;              // named "合計"
};

// Budgets against the monthly summary of the ledger's lines.
BudgetReport CompareWithBudgets(const std::filesystem::path& codeFile, const LedgerSpan& ledger,
                                const std::vector<Budget>& budgets);

}  // namespace velmora
