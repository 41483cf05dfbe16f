#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/fixed_entries/fixed_entry.h"
#include "core/folder/ledger_month.h"

namespace velmora {

// The month of a stored date "yyyy/mm/dd"; nothing when the year is no whole number of at most four
// digits or the month lies outside 1 to 12.
std::optional<LedgerMonth> ReadYearMonth(std::u16string_view date);

// 28 to 31, by the Gregorian calendar's leap years.
int DaysInMonth(const LedgerMonth& month);

// A fixed entry put into a ledger: its stored date and its fields.
struct DatedFixedEntry {
  std::u16string date;
  std::u16string code;
  std::u16string description;
  std::u16string amount;
  bool operator==(const DatedFixedEntry&) const = default;
};

// The valid entries of the lines dated in the month, in the order of the lines: a day past the
// month's end, like 末日, gives its last day (31 in February 2024 gives 2024/02/29).
std::vector<DatedFixedEntry> DateFixedEntries(const std::vector<FixedEntryLine>& lines,
                                              const LedgerMonth& month);

// True when at least one line reads as an entry.
bool HoldsFixedEntries(const std::vector<FixedEntryLine>& lines);

}  // namespace velmora
