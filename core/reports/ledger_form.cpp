/*
 * Tests cut ledger lines for the entry form and counts those that fail.
 */
#include "core/reports/ledger_form.h"

#include "core/ledger/ledger_line.h"
#include "core/reports/ledger_file_lines.h"

namespace velmora {

int CountMalformedLines(std::string_view ledger) {
  int malformed = 0;
  ForEachLedgerLineOfBytes(ledger, [&](const LedgerLine& line) {
    if (IsMalformedLine(line)) ++malformed;
    // Going on after a malformed line lets the count cover the whole ledger.
    return true;
  });
  return malformed;
}

bool IsMalformedLine(const LedgerLine& line) {
  return !line.Bytes().empty() && !line.HasEntryForm();
}

}  // namespace velmora
