#pragma once

#include <filesystem>
#include <system_error>

#include "core/reports/ledger_file_lines.h"
#include "core/reports/ledger_span.h"
#include "core/reports/report_numbers.h"

namespace velmora {

// Calls `visit` with each line of the span, cut, until it returns false, as
// ForEachLedgerLineOfFile does for one file. Of a period, a line is taken when its day (the
// 9th and 10th characters) lies in its part's days; a line whose day is no number belongs to
// no month, so it makes the span unreadable rather than be counted in the wrong one. False
// when the lines visited are not the span's.
template <typename Visit>
bool ForEachLedgerLineOfSpan(const LedgerSpan& span, Visit&& visit) {
  if (span.Whole()) return ForEachLedgerLineOfFile(span.Parts().front().file, visit);
  bool stopped = false;
  bool dayless = false;
  for (const LedgerSpan::Part& part : span.Parts()) {
    std::error_code ignored;
    if (part.mayBeMissing && !std::filesystem::exists(part.file, ignored)) continue;
    const bool read = ForEachLedgerLineOfFile(part.file, [&](const LedgerLine& line) {
      const int64_t day = ReadLineDay(line.Bytes());
      if (day == kNoNumber) {
        dayless = true;
        return false;
      }
      if (day < part.firstDay || day > part.lastDay) return true;
      stopped = !visit(line);
      return !stopped;
    });
    if (!read || dayless) return false;
    if (stopped) return true;
  }
  return true;
}

}  // namespace velmora
