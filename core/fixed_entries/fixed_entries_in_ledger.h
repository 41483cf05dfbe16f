#pragma once

#include <vector>

#include "core/fixed_entries/month_of_fixed_entries.h"
#include "core/ledger/ledger.h"

namespace velmora {

// True when the ledger holds every one of the entries, each with its date, code, description
// and amount as it would put them in: the fixed entries of their month were added before.
// An entry that stands twice among them must stand twice in the ledger. False for none.
bool LedgerHoldsFixedEntries(const Ledger& ledger, const std::vector<DatedFixedEntry>& entries);

}  // namespace velmora
