#pragma once

#include <concepts>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/folder/month_period.h"

namespace velmora {

// The lines a report reads: a whole ledger file, or the period of a month with closing day d,
// which takes the lines of days after d from the month before's file and those of days 1 to d
// from its own. By the day numbers alone, so that every line of a folder's files falls in
// exactly one month, even a day its calendar month does not have (2025/02/29).
class LedgerSpan {
 public:
  // The days of one file that the span takes.
  struct Part {
    std::filesystem::path file;
    int firstDay = 1;
    int lastDay = 31;
    // The month before may have no file yet; the month's own must be there.
    bool mayBeMissing = false;
  };

  // The whole file, read exactly as the reports read one ledger; a window that shows a file
  // passes its path where a span is asked for.
  template <typename File>
  requires std::constructible_from<std::filesystem::path, const File&> LedgerSpan(const File& file)
      : parts_{{std::filesystem::path(file)}}, whole_(true) {}  // NOLINT

  // A report reads the ledger it was asked for; the balance carried over counts a month
  // without its own file by the days it takes of the month before's.
  enum class OwnFile { Required, MayBeMissing };

  // The period of the month that a ledger named yyyymm.vlm holds, read from the files of its
  // folder; the whole file for 末日 and for a file of any other name.
  static LedgerSpan OfLedger(const std::filesystem::path& ledgerFile, int closingDay,
                             OwnFile own = OwnFile::Required);

  // The parts in the order their days run.
  const std::vector<Part>& Parts() const { return parts_; }
  // The ledger the span was made of: the file read whole, or the month's own of a period.
  const std::filesystem::path& LedgerFile() const { return parts_.back().file; }
  // The days of a period that lie in the month before's file, as a span of their own: with 24,
  // October's 9/25 to 9/30. Nothing for a file read whole and for a month with none before it.
  std::optional<LedgerSpan> DaysBeforeOwnFile() const;
  // The period, when the span is one.
  const std::optional<MonthPeriod>& Period() const { return period_; }
  bool Whole() const { return whole_; }

 private:
  LedgerSpan(std::vector<Part> parts, MonthPeriod period)
      : parts_(std::move(parts)), period_(period), whole_(false) {}

  std::vector<Part> parts_;
  std::optional<MonthPeriod> period_;
  bool whole_;
};

}  // namespace velmora
