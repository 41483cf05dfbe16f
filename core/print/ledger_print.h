#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/balance/balance_file.h"
#include "core/categories/report_categories.h"
#include "core/ledger/ledger.h"
#include "core/print/print_document.h"
#include "core/reports/monthly_summary.h"

namespace velmora {

// The ledger's entries as a table of 日付, 区分, 区分名, 内訳, 金額 and 残高 in the list's
// order, the amounts grouped, each description whole, wrapped within its column; then the
// month's income, expenditure and difference, as the monthly summary of the same entries gives
// them (nothing when there is none to give). 残高 runs from `carriedIn` over the code file's
// `categories` with the month's `corrections` as the main list's does, red below zero, "—"
// where it is not known.
PrintDocument LedgerPrint(const Ledger& ledger, std::optional<int64_t> carriedIn,
                          const std::vector<ReportCategory>& categories,
                          const std::optional<MonthlySummary>& totals, PageHeading heading,
                          const std::vector<BalanceCheckpoint>& corrections = {});

// The totals of a month below its table: "収入合計", "支出合計" and "収入-支出", right-aligned,
// a zero as "0"; the difference only when the summary got as far as it.
TableBlock TotalsBlock(const MonthlySummary& summary);

}  // namespace velmora
