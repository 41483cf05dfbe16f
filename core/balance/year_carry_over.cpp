/*
 * Builds the yearly summary and, where balances are shown, adds what each month takes over and
 * hands on. The checkpoints are read once and passed to the one shared chain for all twelve
 * months, so the differences summed for one month serve the months after it.
 */
#include "core/balance/year_carry_over.h"

#include <vector>

#include "core/balance/balance_file.h"
#include "core/balance/carry_over_shown.h"

namespace velmora {

bool YearShowsCarryOver(const YearFiles& files) {
  return CarryOverShown(files.balanceFile, files.closingDay);
}

YearlySummary SummarizeYearOfFiles(const YearFiles& files, int year, CarryOverChains* chains,
                                   const YearProgress& progress, std::stop_token stop) {
  YearlySummary summary =
      SummarizeYear(files.codeFile, files.folder, year, progress, stop, files.closingDay);
  // Without balances to add, the summary goes back as it is, its carryOvers not set here.
  if (!chains || stop.stop_requested() || !YearShowsCarryOver(files)) return summary;
  // A balance file that does not read holds no checkpoint, as for the other windows.
  const std::optional<BalanceFile> balances = ReadBalanceFile(files.balanceFile);
  const std::vector<BalanceCheckpoint> checkpoints =
      balances ? balances->checkpoints : std::vector<BalanceCheckpoint>{};
  const std::shared_ptr<CarryOverChain> chain =
      chains->For(files.codeFile, files.folder, files.closingDay);
  std::array<MonthCarryOver, kMonthsInYear> carryOvers;
  for (int month = 1; month <= kMonthsInYear; ++month) {
    const std::optional<MonthCarryOver> around =
        chain->Around(LedgerMonth{year, month}, checkpoints, stop);
    // Nothing comes back only after a stop; the months gathered so far are then dropped rather
    // than shown as a partly filled year. A balance that is merely unknown is kept with its file.
    if (!around) return summary;
    carryOvers[static_cast<size_t>(month - 1)] = *around;
  }
  summary.carryOvers = carryOvers;
  return summary;
}

}  // namespace velmora
