/*
 * Finds the commas by cutting the line once with LedgerLine.
 */
#include "core/ledger/ledger_line.h"

namespace velmora {

EntryCommas FindEntryCommas(std::string_view line) { return LedgerLine(line).Commas(); }

}  // namespace velmora
