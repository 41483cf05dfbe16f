#pragma once

#include <cstdint>
#include <string_view>

#include "core/encoding/char_prefix.h"
#include "core/ledger/ledger_line.h"
#include "core/reports/category_index.h"
#include "core/reports/checked_sum.h"
#include "core/reports/ledger_code_key.h"
#include "core/reports/report_numbers.h"

namespace velmora {

// What one ledger line brings to the monthly summary, and so to 収支 and every balance that
// runs from it. A line whose code is in no category brings nothing; a line in a category whose
// amount does not read ends the summary. The kind comes from the line itself, its 12th
// character (a double-byte character counting as one): "1" is expenditure, anything else income,
// whatever the category it matched.
struct SummaryLine {
  bool counted = false;
  int64_t amount = 0;     // kNoNumber when the amount does not read
  int64_t spent = 0;      // the amount when the line is expenditure, otherwise 0
  uint32_t category = 0;  // the first category matched, by its position in the code file

  // Income minus expenditure of the line: what it adds to 収支.
  int64_t Difference() const { return amount - 2 * spent; }
};

inline bool TwelfthCharIsOne(std::string_view line) {
  if (CharPrefix::StartsWithAscii(line, 12)) return line[11] == '1';
  return CharPrefix(line, 12).Mid(12, 1) == u"1";
}

// Inline, since the summary asks it of each of a million lines.
inline SummaryLine ReadSummaryLine(const CategoryIndex& categories, const LedgerLine& line) {
  const std::span<const uint32_t> matches = categories.Matches(LedgerCodeKey(line));
  if (matches.empty()) return {};
  const int64_t amount = ReadLineAmount(line);
  if (amount == kNoNumber) return {true, kNoNumber, 0, matches.front()};
  return {true, amount, AmountIf(TwelfthCharIsOne(line.Bytes()), amount), matches.front()};
}

}  // namespace velmora
