#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/folder/ledger_month.h"
#include "core/ledger/ledger.h"

namespace velmora {

// The month a ledger is kept for: that of its yyyymm.vlm name; for another name or none, the
// month most of its entries have (the later one of months with as many); for a ledger
// without a dated entry, `today`'s.
LedgerMonth MonthOfLedger(const std::filesystem::path& file, const Ledger& ledger,
                          LedgerMonth today);

// The year a date typed as month and day only ("12/1", "１２／１") takes: the one that puts
// its month nearest to `reference` (202701.vlm's month makes "12/31" 2026/12/31), the
// reference's own year when the month lies six months away either way. For any other typing,
// the reference's year, which a date with a year of its own does not use.
std::u16string YearForTypedDate(std::u16string_view typed, LedgerMonth reference);

}  // namespace velmora
