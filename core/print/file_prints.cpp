/*
 * Turns a month's or a year's files into a print document: the figures are computed from the files
 * on each call, then handed with a heading to the print function of their kind. A month's report
 * that cannot be made leaves the switch for the one empty result after it, while a year always
 * gives a document. The carry-over chains stay the caller's and may be null, which leaves a
 * month's summary without carried balances.
 */
#include "core/print/file_prints.h"

#include <utility>
#include <vector>

#include "core/balance/balance_file.h"
#include "core/balance/year_carry_over.h"
#include "core/budgets/budget_file.h"
#include "core/folder/ledger_month.h"
#include "core/print/print_titles.h"
#include "core/print/report_prints.h"
#include "core/reports/budget_report.h"
#include "core/reports/category_shares.h"
#include "core/reports/daily_balance.h"
#include "core/reports/monthly_summary.h"
#include "core/reports/trend_chart.h"
#include "core/reports/yearly_summary.h"

namespace velmora {
namespace {

// A balance file that does not read holds no checkpoint, as for the windows.
std::optional<MonthCarryOver> MonthCarryOverOf(const ReportFiles& files, const LedgerSpan& ledger,
                                               SummaryCarryOvers carryOvers) {
  const std::optional<LedgerMonth> month = LedgerMonth::FromFileName(ledger.LedgerFile());
  // Tested before the balance file is read: without chains, or with a file name that gives no
  // month, there is no place in a chain to look up.
  if (!carryOvers.chains || !month) return std::nullopt;
  const std::optional<BalanceFile> balances = ReadBalanceFile(files.balanceFile);
  const std::vector<BalanceCheckpoint> checkpoints =
      balances ? balances->checkpoints : std::vector<BalanceCheckpoint>{};
  return carryOvers.chains
      ->For(files.codeFile, ledger.LedgerFile().parent_path(), carryOvers.closingDay)
      ->Around(*month, checkpoints);
}

}  // namespace

std::optional<PrintDocument> MonthReportPrint(PrintKind kind, const ReportFiles& files,
                                              const LedgerSpan& ledger, TrendView trend,
                                              std::u16string printedOn,
                                              SummaryCarryOvers carryOvers) {
  // Made once for all kinds. Only one case runs, so the heading is moved from at most once.
  PageHeading heading{MonthTitle(kind, ledger), ledger.LedgerFile().filename().u16string(),
                      std::move(printedOn)};
  switch (kind) {
    case PrintKind::Summary: {
      const MonthlySummary summary = Summarize(files.codeFile, ledger);
      using Stage = MonthlySummary::Stage;
      // Only these two stages give no print. A summary at another stage is printed even when it is
      // not Complete, unlike the budget report below.
      if (summary.stage == Stage::CodeFileMissing || summary.stage == Stage::Failed) break;
      return SummaryPrint(summary, std::move(heading), MonthCarryOverOf(files, ledger, carryOvers));
    }
    case PrintKind::Trend:
      if (const std::optional<DailySums> sums = ReadDailySums(ledger)) {
        // A zoom that was set is kept. Otherwise it is fitted from the same start as the bars are
        // drawn from, since a zoom fitted from 0 need not hold a month that begins at its 前月繰越.
        const int zoom = trend.zoom.value_or(FittingTrendZoom(*sums, trend.start));
        return TrendPrint(*sums, zoom, trend.start, std::move(heading));
      }
      break;
    case PrintKind::Shares:
      if (const auto shares = ComputeShares(files.codeFile, ledger)) {
        return SharesPrint(*shares, std::move(heading));
      }
      break;
    case PrintKind::Budget: {
      // A budget file that does not read counts as one without budgets; the report's stage alone
      // decides whether there is a print.
      const std::optional<BudgetFile> budgets = ReadBudgetFile(files.budgetFile);
      const BudgetReport report = CompareWithBudgets(
          files.codeFile, ledger, budgets ? budgets->budgets : std::vector<Budget>{});
      if (report.stage != BudgetReport::Stage::Complete) break;
      return BudgetPrint(report, std::move(heading));
    }
    // The yearly summary needs a year and a folder, which are not given here, so YearPrint makes
    // it. Both kinds end in the empty result.
    case PrintKind::Ledger:
    case PrintKind::Yearly:
      break;
  }
  return std::nullopt;
}

std::optional<int64_t> MonthlyBudgetOfFiles(const ReportFiles& files) {
  const std::optional<BudgetFile> budgets = ReadBudgetFile(files.budgetFile);
  const std::optional<std::vector<ExpenditureCategory>> categories =
      ReadExpenditureCategories(files.codeFile);
  // An empty budget list gives nothing rather than a total of 0, which would read as a budget of
  // zero.
  if (!budgets || !categories || budgets->budgets.empty()) return std::nullopt;
  return MonthlyBudgetTotal(*categories, budgets->budgets);
}

PrintDocument YearPrint(const ReportFiles& files, const std::filesystem::path& folder, int year,
                        std::u16string printedOn, int closingDay, CarryOverChains* chains) {
  const YearlySummary summary =
      SummarizeYearOfFiles({files.codeFile, folder, files.balanceFile, closingDay}, year, chains);
  return YearlyPrint(summary, MonthlyBudgetOfFiles(files),
                     {YearTitle(year), folder.u16string(), std::move(printedOn)});
}

}  // namespace velmora
