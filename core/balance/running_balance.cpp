/*
 * Keeps a running sum for each ledger entry read so far and turns it into the money on hand on
 * request. OnHandAfter asks Through, which extends the sums only as far as the entry wanted, then
 * adds the amount taken over and the corrections due. After a change to the ledger, ChangedFrom
 * has to come before the next question, or the old sums are given again.
 */
#include "core/balance/running_balance.h"

#include <cstdio>

#include "core/ledger/ledger_line.h"
#include "core/ledger/packed_date.h"
#include "core/reports/report_numbers.h"
#include "core/reports/summary_line.h"

namespace velmora {
namespace {

// Going through the text form packs the day with the same PackDate as the ledger's dates, so that
// the two compare as numbers.
uint32_t PackedDay(const CalendarDay& day) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d", day.year, day.month, day.day);
  return PackDate(text);
}

}  // namespace

RunningBalance::RunningBalance(const std::vector<ReportCategory>& categories,
                               const std::vector<BalanceCheckpoint>& corrections)
    : categories_(categories) {
  for (const BalanceCheckpoint& correction : corrections) {
    if (correction.correctedOn) {
      corrections_.push_back({PackedDay(*correction.correctedOn), correction.amount});
    }
  }
}

void RunningBalance::ChangedFrom(size_t index) {
  if (index < sums_.size()) sums_.resize(index);
}

std::optional<int64_t> RunningBalance::Through(const Ledger& ledger, size_t index) {
  int64_t sum = sums_.empty() ? 0 : sums_.back();
  while (sums_.size() <= index) {
    const SummaryLine line =
        ReadSummaryLine(categories_, LedgerLine(ledger.LineBytes(sums_.size())));
    // Once the sum is kNoNumber it stays so for all later entries, and the marker is never added
    // to as if it were an amount.
    if (sum != kNoNumber) sum = line.amount == kNoNumber ? kNoNumber : sum + line.Difference();
    sums_.push_back(sum);
  }
  if (sums_[index] == kNoNumber) return std::nullopt;
  return sums_[index];
}

std::optional<int64_t> RunningBalance::OnHandAfter(std::optional<int64_t> carriedIn,
                                                   const Ledger& ledger, size_t index) {
  if (!carriedIn) return std::nullopt;
  const std::optional<int64_t> sum = Through(ledger, index);
  if (!sum) return std::nullopt;
  int64_t onHand = *carriedIn + *sum;
  const bool last = index + 1 == ledger.size();
  const uint32_t day = ledger.PackedDate(index);
  for (const Correction& correction : corrections_) {
    // The comparison is strict: a correction of the 10th shows from the first entry of the 11th or
    // later, not on those of the 10th. An entry whose date isn't packed takes corrections only
    // when it is the last.
    if (last || (day != kNotPacked && day > correction.packedDay)) onHand += correction.amount;
  }
  return onHand;
}

}  // namespace velmora
