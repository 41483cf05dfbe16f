#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/balance/balance_file.h"
#include "core/budgets/budget_file.h"
#include "core/import/import_rules.h"
#include "core/reports/line_refusal.h"
#include "core/reports/yearly_summary.h"

namespace velmora {

// What the report windows and editors tell the user they could not read, one sentence each.

std::u16string CodeFileMissingText();

std::u16string UnreadableLedgerText(const std::filesystem::path& file);

// "12 行目: 金額を数値として読めません。"
std::u16string LineRefusalText(const LineRefusal& refusal);

// Why a balance carried over is not known: "200112.vlm を集計できないため、繰越はわかりません。"
std::u16string UnknownCarryOverText(const std::filesystem::path& file);

// Why the main list's 残高 is not known from an entry on: its amount, or one before it, does not
// read, so that the month cannot be summed.
std::u16string UnknownBalanceAfterAmountText();

// The code file missing, no ledger of the year in the folder, the files that do not read,
// the files with lines not of the ledger form, and the first file that leaves the balances
// carried over unknown.
std::vector<std::u16string> DescribeYearProblems(const YearlySummary& summary);

// The budget file not read (nothing; `state` tells why), or the numbers of its lines that do
// not read.
std::vector<std::u16string> DescribeBudgetProblems(
    const std::optional<BudgetFile>& file, SmallFileState state = SmallFileState::Unreadable);

// The same of the import rules file.
std::vector<std::u16string> DescribeRulesProblems(
    const std::optional<ImportRulesFile>& file, SmallFileState state = SmallFileState::Unreadable);

// The same of the balance file.
std::vector<std::u16string> DescribeBalanceProblems(
    const std::optional<BalanceFile>& file, SmallFileState state = SmallFileState::Unreadable);

}  // namespace velmora
