#include "core/reports/ledger_form.h"

#include "core/ledger/ledger_line.h"
#include "core/reports/ledger_file_lines.h"

namespace velmora {

int CountMalformedLines(std::string_view ledger) {
  int malformed = 0;
  ForEachLedgerLineOfBytes(ledger, [&](const LedgerLine& line) {
    if (!line.Bytes().empty() && !line.HasEntryForm()) ++malformed;
    return true;
  });
  return malformed;
}

}  // namespace velmora
