#include "core/reports/ledger_form.h"

#include <algorithm>

#include "core/files/line_file.h"

namespace velmora {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool HasLedgerLineForm(std::string_view line) {
  static constexpr std::string_view kDateForm = "dddd/dd/dd,";
  if (line.size() < kDateForm.size()) return false;
  for (size_t k = 0; k < kDateForm.size(); ++k) {
    const bool fits = kDateForm[k] == 'd' ? IsDigit(line[k]) : line[k] == kDateForm[k];
    if (!fits) return false;
  }
  return std::count(line.begin(), line.end(), ',') >= 3;
}

int CountMalformedLines(std::string_view ledger) {
  int malformed = 0;
  ForEachLine(ledger, [&](std::string_view line) {
    if (!line.empty() && !HasLedgerLineForm(line)) ++malformed;
  });
  return malformed;
}

}  // namespace velmora
