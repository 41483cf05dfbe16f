#include "core/reports/ledger_form.h"

#include "core/ledger/ledger_line.h"
#include "core/ledger/packed_date.h"

namespace velmora {
namespace {

// A packed date is one of the form yyyy/mm/dd followed by a comma or by nothing; the third
// comma then makes the line one of the program's.
bool HasForm(const LedgerLine& line) {
  return PackDate(line.Bytes()) != kNotPacked && line.Commas().third < line.Bytes().size();
}

}  // namespace

int CountMalformedLines(std::string_view ledger) {
  int malformed = 0;
  ForEachLedgerLine(ledger, [&](const LedgerLine& line) {
    if (!line.Bytes().empty() && !HasForm(line)) ++malformed;
  });
  return malformed;
}

}  // namespace velmora
