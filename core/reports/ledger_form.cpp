#include "core/reports/ledger_form.h"

#include "core/ledger/ledger_line.h"

namespace velmora {

int CountMalformedLines(std::string_view ledger) {
  int malformed = 0;
  ForEachLedgerLine(ledger, [&](const LedgerLine& line) {
    if (!line.Bytes().empty() && !line.HasEntryForm()) ++malformed;
  });
  return malformed;
}

}  // namespace velmora
