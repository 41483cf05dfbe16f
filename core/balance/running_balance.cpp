#include "core/balance/running_balance.h"

#include "core/ledger/ledger_line.h"
#include "core/reports/report_numbers.h"
#include "core/reports/summary_line.h"

namespace velmora {

RunningBalance::RunningBalance(const std::vector<ReportCategory>& categories)
    : categories_(categories) {}

void RunningBalance::ChangedFrom(size_t index) {
  if (index < sums_.size()) sums_.resize(index);
}

int64_t RunningBalance::Through(const Ledger& ledger, size_t index) {
  int64_t sum = sums_.empty() ? 0 : sums_.back();
  while (sums_.size() <= index) {
    const SummaryLine line =
        ReadSummaryLine(categories_, LedgerLine(ledger.LineBytes(sums_.size())));
    if (line.amount != kNoNumber) sum += line.Difference();
    sums_.push_back(sum);
  }
  return sums_[index];
}

std::optional<int64_t> RunningBalance::OnHandAfter(std::optional<int64_t> carriedIn,
                                                   const Ledger& ledger, size_t index) {
  if (!carriedIn) return std::nullopt;
  return *carriedIn + Through(ledger, index);
}

}  // namespace velmora
