#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <stop_token>
#include <vector>

#include "core/balance/balance_file.h"
#include "core/files/file_fingerprint.h"
#include "core/folder/ledger_month.h"
#include "core/reports/ledger_span.h"

namespace velmora {

// The money on hand at the start of a month (前月繰越), or why it is not known.
struct CarryOver {
  // Nothing when a month before could not be summed: a figure left out would be wrong.
  std::optional<int64_t> amount;
  // The file that could not be summed, when the amount is not known.
  std::filesystem::path unreadableFile;
};

// What a month takes over and what it hands on: 前月繰越 and 次月繰越, the latter the former
// plus the month's own 収支 and corrections.
struct MonthCarryOver {
  CarryOver carriedIn;
  CarryOver carriedOut;
};

// The corrections that `month` hands on with its 次月繰越: those of the checkpoints made in it.
std::vector<BalanceCheckpoint> CorrectionsOf(LedgerMonth month,
                                             const std::vector<BalanceCheckpoint>& checkpoints);

// The balance carried from month to month over the ledgers yyyymm.vlm of one folder: the latest
// 基本残高 at or before the month, plus the 収支 of each month from that one up to the month
// before, each exactly as the monthly summary computes it over the month's period, plus the
// corrections of those months. A month without a file counts 0. With no 基本残高 the chain
// starts at 0 with the folder's earliest ledger.
//
// Each month's 収支, and that of the days its period takes from the month before's file, is kept
// with the size, modification time and identity of the files it was
// read from and of the category code file, so that asking again (the next opening of a month)
// reads only the files that changed. The main window keeps one chain for the folder it shows,
// which the workers of its windows ask one at a time.
class CarryOverChain {
 public:
  CarryOverChain(std::filesystem::path codeFile, std::filesystem::path folder, int closingDay);

  // 前月繰越 of `month`; nothing once `stop` is requested.
  std::optional<CarryOver> Before(LedgerMonth month,
                                  const std::vector<BalanceCheckpoint>& checkpoints,
                                  const std::stop_token& stop = {});

  // The money on hand where the month's own file begins, from which the main list's 残高 runs:
  // 前月繰越, and with a closing day the 収支 of the days the period takes from the month
  // before's file, since the file holds the calendar month (with 24, October's list starts
  // after 9/30). Not known when those days cannot be summed; nothing once `stop` is requested.
  std::optional<CarryOver> AtOwnFileStart(LedgerMonth month,
                                          const std::vector<BalanceCheckpoint>& checkpoints,
                                          const std::stop_token& stop = {});

  // 前月繰越 and 次月繰越 of `month`; nothing once `stop` is requested.
  std::optional<MonthCarryOver> Around(LedgerMonth month,
                                       const std::vector<BalanceCheckpoint>& checkpoints,
                                       const std::stop_token& stop = {});

  // Whether the chain sums these files: a window asks a new one for another folder, another
  // code file or another closing day.
  bool Serves(const std::filesystem::path& codeFile, const std::filesystem::path& folder,
              int closingDay) const {
    return codeFile == codeFile_ && folder == folder_ && closingDay == closingDay_;
  }

 private:
  // The files' state as the cache compares it: a file written in place or put in another's
  // place reads again; nothing for a file that is not there.
  struct FileState {
    uint64_t device = 0;
    uint64_t inode = 0;
    uint64_t size = 0;
    int64_t modifiedNanoseconds = 0;
    friend bool operator==(const FileState&, const FileState&) = default;
  };
  static std::optional<FileState> StateOf(const std::filesystem::path& file);

  struct MonthDifference {
    std::vector<std::optional<FileState>> files;  // the code file, then the period's files
    std::optional<int64_t> difference;            // nothing when it could not be summed
  };

  using Cache = std::map<LedgerMonth, MonthDifference>;

  LedgerSpan PeriodOf(LedgerMonth month) const;
  // The 収支 of the month's period; nothing when it cannot be summed.
  std::optional<int64_t> DifferenceOf(LedgerMonth month);
  // The 収支 of the month's lines in `span`, kept in `cache` by the files' state.
  std::optional<int64_t> CachedDifference(Cache& cache, LedgerMonth month, const LedgerSpan& span);
  std::optional<CarryOver> BeforeLocked(LedgerMonth month,
                                        const std::vector<BalanceCheckpoint>& checkpoints,
                                        const std::stop_token& stop);

  std::filesystem::path codeFile_;
  std::filesystem::path folder_;
  int closingDay_;
  std::mutex mutex_;  // over the caches
  Cache periods_;
  Cache daysBefore_;  // of the days each period takes from the month before's file
};

}  // namespace velmora
