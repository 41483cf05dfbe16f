#include "core/reports/ledger_form.h"

#include "core/files/line_file.h"

namespace velmora {
namespace {

bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

}  // namespace

// Every line of a large ledger passes here: the date is tested character by character and the
// scan for two further commas stops at the second, a few bytes in.
bool HasLedgerLineForm(std::string_view line) {
  if (line.size() < 11) return false;
  const bool date = IsDigit(line[0]) && IsDigit(line[1]) && IsDigit(line[2]) && IsDigit(line[3]) &&
                    line[4] == '/' && IsDigit(line[5]) && IsDigit(line[6]) && line[7] == '/' &&
                    IsDigit(line[8]) && IsDigit(line[9]) && line[10] == ',';
  if (!date) return false;
  int commas = 0;
  for (size_t k = 11; k < line.size(); ++k) {
    if (line[k] == ',' && ++commas == 2) return true;
  }
  return false;
}

int CountMalformedLines(std::string_view ledger) {
  int malformed = 0;
  ForEachLine(ledger, [&](std::string_view line) {
    if (!line.empty() && !HasLedgerLineForm(line)) ++malformed;
  });
  return malformed;
}

}  // namespace velmora
