/*
 * Turns a ledger path and a closing day into the file parts whose days make up one month, the
 * earlier month's part first.
 */
#include "core/reports/ledger_span.h"

#include "core/folder/ledger_folder.h"

namespace velmora {

LedgerSpan LedgerSpan::OfLedger(const std::filesystem::path& ledgerFile, int closingDay,
                                OwnFile own) {
  const std::optional<LedgerMonth> month = LedgerMonth::FromFileName(ledgerFile);
  if (!month || ValidClosingDay(closingDay) == kClosingMonthEnd) return LedgerSpan(ledgerFile);
  const MonthPeriod period = MonthPeriod::Of(*month, closingDay);
  std::vector<Part> parts;
  if (const std::optional<LedgerMonth> before = month->Previous()) {
    // With closing day 24 this part takes days 25 to 31, since lastDay keeps its default.
    parts.push_back({.file = LedgerFolder(ledgerFile.parent_path()).FileOf(*before),
                     .firstDay = ValidClosingDay(closingDay) + 1,
                     .mayBeMissing = true});
  }
  parts.push_back({.file = ledgerFile,
                   .firstDay = 1,
                   .lastDay = period.last.day,
                   .mayBeMissing = own == OwnFile::MayBeMissing});
  return LedgerSpan(std::move(parts), period);
}

std::optional<LedgerSpan> LedgerSpan::DaysBeforeOwnFile() const {
  // A month with none before it has a single part, and front() would then be its own file.
  if (whole_ || parts_.size() < 2) return std::nullopt;
  return LedgerSpan({parts_.front()}, *period_);
}

}  // namespace velmora
