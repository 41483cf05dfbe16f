#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/balance/carry_over_chains.h"
#include "core/folder/month_period.h"
#include "core/print/print_document.h"
#include "core/print/print_kind.h"
#include "core/reports/ledger_span.h"

namespace velmora {

// The files a report reads, as the report windows read them.
struct ReportFiles {
  std::filesystem::path codeFile;
  std::filesystem::path budgetFile;
  // For the balances carried over of 集計 and the yearly summary; none for the other reports.
  std::filesystem::path balanceFile = {};
};

// The trend as its window shows it: its bars from `start` (前月繰越 with 繰越から表示, else 0), at
// `zoom`; without one at the smallest that shows the month whole from there, at which the
// window opens (FittingTrendZoom).
struct TrendView {
  std::optional<int> zoom;
  int64_t start = 0;
};

// How 集計 carries balances over: by the chain `chains` keeps for the ledger's folder, its
// months closing on `closingDay`; without chains, not at all.
struct SummaryCarryOvers {
  CarryOverChains* chains = nullptr;
  int closingDay = kClosingMonthEnd;
};

// The print of a month's report (any kind but the ledger itself, which is printed from the
// entries in memory) from the ledger's lines as its window reads them, the file whole or the
// month's period, headed with the month or its period and the ledger file's name; the trend as
// `trend` shows it; 集計 of a ledger named yyyymm.vlm with its 前月繰越 and 次月繰越 by
// `carryOvers`, as its window shows them. Nothing when the report cannot be made
// from the files: the ledger cannot be read or does not read, or the code file is missing.
std::optional<PrintDocument> MonthReportPrint(PrintKind kind, const ReportFiles& files,
                                              const LedgerSpan& ledger, TrendView trend,
                                              std::u16string printedOn,
                                              SummaryCarryOvers carryOvers = {});

// The monthly budget over the code file's categories, as the yearly summary shows it; nothing
// without budgets.
std::optional<int64_t> MonthlyBudgetOfFiles(const ReportFiles& files);

// The print of the year's ledgers in the folder, headed with the year and the folder, as the
// yearly summary's window shows them: its months closing on `closingDay`, and the balances
// carried over by the chain `chains` keeps when the year is shown with them.
PrintDocument YearPrint(const ReportFiles& files, const std::filesystem::path& folder, int year,
                        std::u16string printedOn, int closingDay = kClosingMonthEnd,
                        CarryOverChains* chains = nullptr);

}  // namespace velmora
