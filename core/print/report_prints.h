#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/balance/carry_over.h"
#include "core/print/print_document.h"
#include "core/reports/budget_report.h"
#include "core/reports/category_shares.h"
#include "core/reports/daily_balance.h"
#include "core/reports/monthly_summary.h"
#include "core/reports/yearly_summary.h"

namespace velmora {

// The report windows' figures on paper. Each is laid out for its default page, A4 upright or
// across, which a printer's page may replace.

// "月集計": the income and the expenditure categories with their sums and totals, as the
// window lists them, then the difference; the summary has got at least as far as its totals.
// With `carryOver`, below them the row the window shows under its boxes: 前月繰越 and 次月繰越,
// red below zero, "—" for one that cannot be known.
PrintDocument SummaryPrint(const MonthlySummary& summary, PageHeading heading,
                           const std::optional<MonthCarryOver>& carryOver = std::nullopt);

// "予算と実績": each budgeted category's budget, actual, remaining and share used, and the
// totals; a remaining below zero and a share of 100 % or more in red.
PrintDocument BudgetPrint(const BudgetReport& report, PageHeading heading);

// "残高推移": the trend chart at `zoom` across the page, its bars from `start` (TrendChart).
PrintDocument TrendPrint(const DailySums& sums, int zoom, int64_t start, PageHeading heading);

// "構成比": the shares chart across the page.
PrintDocument SharesPrint(const std::vector<CategoryShare>& shares, PageHeading heading);

// "年間集計": the table of twelve months with its totals, then the yearly chart below it.
PrintDocument YearlyPrint(const YearlySummary& summary, std::optional<int64_t> monthlyBudget,
                          PageHeading heading);

}  // namespace velmora
