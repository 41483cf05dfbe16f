/*
 * Works out the money on hand by taking a starting amount and adding each month's difference up to
 * the month asked for. The public questions lock the mutex and share BeforeLocked, which asks for
 * the differences month by month; a month is summed again only when the state of its files has
 * changed. An amount that can't be known comes back as a CarryOver without amount that names a
 * file, whereas a requested stop comes back as nothing at all.
 */
#include "core/balance/carry_over.h"

#include <algorithm>

#include "core/folder/ledger_folder.h"
#include "core/reports/ledger_span.h"
#include "core/reports/monthly_summary.h"

namespace velmora {

std::vector<BalanceCheckpoint> CorrectionsOf(LedgerMonth month,
                                             const std::vector<BalanceCheckpoint>& checkpoints) {
  std::vector<BalanceCheckpoint> corrections;
  for (const BalanceCheckpoint& checkpoint : checkpoints) {
    if (checkpoint.correctedOn && checkpoint.month == month) corrections.push_back(checkpoint);
  }
  return corrections;
}

CarryOverChain::CarryOverChain(std::filesystem::path codeFile, std::filesystem::path folder,
                               int closingDay)
    : codeFile_(std::move(codeFile)), folder_(std::move(folder)), closingDay_(closingDay) {}

std::optional<CarryOverChain::FileState> CarryOverChain::StateOf(
    const std::filesystem::path& file) {
  const std::optional<FileStatus> status = StatusAt(file);
  if (!status) return std::nullopt;
  return FileState{status->device, status->inode, status->size, status->modifiedNanoseconds};
}

LedgerSpan CarryOverChain::PeriodOf(LedgerMonth month) const {
  return LedgerSpan::OfLedger(LedgerFolder(folder_).FileOf(month), closingDay_,
                              LedgerSpan::OwnFile::MayBeMissing);
}

std::optional<int64_t> CarryOverChain::DifferenceOf(LedgerMonth month) {
  return CachedDifference(periods_, month, PeriodOf(month));
}

std::optional<int64_t> CarryOverChain::CachedDifference(Cache& cache, LedgerMonth month,
                                                        const LedgerSpan& span) {
  // The states are taken before the summing. A file written meanwhile then leaves its older state
  // in the cache and is read again next time; taken afterwards, the new state could be kept with
  // the old figure.
  std::vector<std::optional<FileState>> files{StateOf(codeFile_)};
  bool anyLedger = false;
  for (const LedgerSpan::Part& part : span.Parts()) {
    files.push_back(StateOf(part.file));
    anyLedger |= files.back().has_value();
  }
  // The code file doesn't count as a ledger here, so a period without any ledger file gives 0
  // without being summed or cached.
  if (!anyLedger) return 0;
  const auto cached = cache.find(month);
  // A missing file takes its place in the list as nothing, so one that appears or disappears makes
  // the lists differ just as a changed one does.
  if (cached != cache.end() && cached->second.files == files) return cached->second.difference;

  std::optional<int64_t> difference;
  const MonthlySummary summary = Summarize(codeFile_, span);
  if (summary.stage == MonthlySummary::Stage::Complete) difference = summary.difference;
  // A failed sum is kept too, so a month that can't be summed isn't read again until one of its
  // files changes.
  cache[month] = {std::move(files), difference};
  return difference;
}

std::optional<CarryOver> CarryOverChain::Before(LedgerMonth month,
                                                const std::vector<BalanceCheckpoint>& checkpoints,
                                                const std::stop_token& stop) {
  // BeforeLocked expects the mutex to be held. The locking methods must not call one another,
  // since std::mutex can't be locked twice by the same thread.
  const std::lock_guard lock(mutex_);
  return BeforeLocked(month, checkpoints, stop);
}

std::optional<CarryOver> CarryOverChain::AtOwnFileStart(
    LedgerMonth month, const std::vector<BalanceCheckpoint>& checkpoints,
    const std::stop_token& stop) {
  const std::lock_guard lock(mutex_);
  std::optional<CarryOver> carried = BeforeLocked(month, checkpoints, stop);
  if (!carried || !carried->amount) return carried;
  const std::optional<LedgerSpan> daysBefore = PeriodOf(month).DaysBeforeOwnFile();
  if (!daysBefore) return carried;
  // These days have a cache of their own because both caches use the month as key: in a shared
  // one, the whole period and its first days would keep displacing each other.
  const std::optional<int64_t> difference = CachedDifference(daysBefore_, month, *daysBefore);
  if (!difference) return CarryOver{std::nullopt, daysBefore->LedgerFile()};
  carried->amount = *carried->amount + *difference;
  return carried;
}

std::optional<MonthCarryOver> CarryOverChain::Around(
    LedgerMonth month, const std::vector<BalanceCheckpoint>& checkpoints,
    const std::stop_token& stop) {
  const std::lock_guard lock(mutex_);
  std::optional<CarryOver> in = BeforeLocked(month, checkpoints, stop);
  if (!in) return std::nullopt;
  // Both sides start as the amount taken over, so when that is unknown the amount handed on is
  // unknown too and names the same file.
  MonthCarryOver around{*in, *in};
  if (!in->amount) return around;
  const std::optional<int64_t> difference = DifferenceOf(month);
  if (!difference) {
    around.carriedOut = CarryOver{std::nullopt, LedgerFolder(folder_).FileOf(month)};
    return around;
  }
  int64_t out = *in->amount + *difference;
  for (const BalanceCheckpoint& correction : CorrectionsOf(month, checkpoints)) {
    out += correction.amount;
  }
  around.carriedOut.amount = out;
  return around;
}

std::optional<CarryOver> CarryOverChain::BeforeLocked(
    LedgerMonth month, const std::vector<BalanceCheckpoint>& checkpoints,
    const std::stop_token& stop) {
  std::optional<BalanceCheckpoint> base;
  for (const BalanceCheckpoint& checkpoint : checkpoints) {
    if (checkpoint.correctedOn || checkpoint.month > month) continue;
    // With two base amounts for the same month, the >= lets the one later in the list win.
    if (!base || checkpoint.month >= base->month) base = checkpoint;
  }
  std::optional<LedgerMonth> from;
  int64_t amount = 0;
  if (base) {
    from = base->month;
    amount = base->amount;
  } else if (const std::vector<LedgerMonth> months = LedgerFolder(folder_).Months();
             !months.empty()) {
    from = months.front();
  }
  for (const BalanceCheckpoint& checkpoint : checkpoints) {
    // Corrections count from the base month up to the month before the one asked for. With a base
    // in April and June asked for, those of April and May are added, one of March is left out, and
    // one of June is left to Around.
    if (checkpoint.correctedOn && checkpoint.month < month &&
        (!from || checkpoint.month >= *from)) {
      amount += checkpoint.amount;
    }
  }
  // When the start isn't before the month asked for, no round is run and the base amount stands as
  // it is; without a base or an earlier ledger that is 0 plus the corrections taken above.
  for (std::optional<LedgerMonth> at = from; at && *at < month; at = at->Next()) {
    if (stop.stop_requested()) return std::nullopt;
    const std::optional<int64_t> difference = DifferenceOf(*at);
    if (!difference) return CarryOver{std::nullopt, LedgerFolder(folder_).FileOf(*at)};
    amount += *difference;
  }
  return CarryOver{amount, {}};
}

}  // namespace velmora
