/*
 * Checks fixed entries off against a ledger in a single pass over it.
 */
#include "core/fixed_entries/fixed_entries_in_ledger.h"

#include <algorithm>

namespace velmora {

bool LedgerHoldsFixedEntries(const Ledger& ledger, const std::vector<DatedFixedEntry>& entries) {
  // Without this, an empty list would leave nothing missing and count as held.
  if (entries.empty()) return false;
  std::vector<DatedFixedEntry> missing = entries;
  for (size_t entry = 0; entry < ledger.size() && !missing.empty(); ++entry) {
    const std::u16string date = ledger.Date(entry);
    // Most entries are of other days: their other fields are not read.
    if (std::none_of(missing.begin(), missing.end(),
                     [&](const DatedFixedEntry& fixed) { return fixed.date == date; })) {
      continue;
    }
    const DatedFixedEntry found{date, ledger.Code(entry), ledger.Description(entry),
                                ledger.Amount(entry)};
    if (const auto match = std::find(missing.begin(), missing.end(), found);
        match != missing.end()) {
      // One ledger entry checks off one equal entry only: of a rent listed twice, one is still
      // missing after the first match.
      missing.erase(match);
    }
  }
  return missing.empty();
}

}  // namespace velmora
