#pragma once

#include <filesystem>
#include <stop_token>

#include "core/balance/carry_over_chains.h"
#include "core/folder/month_period.h"
#include "core/reports/yearly_summary.h"

namespace velmora {

// The files a yearly summary reads and how: the category code file, the folder of monthly
// ledgers, the balance file and the day each month closes on.
struct YearFiles {
  std::filesystem::path codeFile;
  std::filesystem::path folder;
  std::filesystem::path balanceFile;
  int closingDay = kClosingMonthEnd;
};

// Whether the year is shown with each month's 前月繰越 and 月末残高 (CarryOverShown), in the
// window, the CSV file and the print alike.
bool YearShowsCarryOver(const YearFiles& files);

// The yearly summary of the files, its months closing on their closing day, and when the year
// is shown with them, the balances each month takes over and hands on by the chain `chains`
// keeps for the folder, so that they are the figures 集計 shows (none without `chains`). Once
// `stop` is requested the summary is incomplete.
YearlySummary SummarizeYearOfFiles(const YearFiles& files, int year, CarryOverChains* chains,
                                   const YearProgress& progress = {}, std::stop_token stop = {});

}  // namespace velmora
