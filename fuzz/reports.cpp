// The three report computations on any bytes as the category code file and the ledger: no
// crash, and results that keep their own bounds. The first byte tells how many of the
// following bytes form the code file; the rest is the ledger.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/reports/category_shares.h"
#include "core/reports/daily_balance.h"
#include "core/reports/monthly_summary.h"

using velmora::CategoryShare;
using velmora::DailySums;
using velmora::MonthlySummary;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  const size_t split = data[0] < input.size() ? data[0] : input.size();
  const std::string_view codeFile = input.substr(0, split);
  const std::string_view ledger = input.substr(split);

  const MonthlySummary summary = velmora::SummarizeBytes(codeFile, ledger);
  if (summary.stage == MonthlySummary::Stage::CodeFileMissing) __builtin_trap();
  if (summary.stage == MonthlySummary::Stage::Complete &&
      int64_t{summary.incomeTotal} - summary.expenditureTotal != summary.difference) {
    __builtin_trap();
  }

  const std::optional<DailySums> sums = velmora::DailySumsFromBytes(ledger);
  if (sums) {
    if (sums->daysInMonth < 28 || sums->daysInMonth > 31) __builtin_trap();
    if (velmora::RunningBalances(*sums).size() > static_cast<size_t>(sums->daysInMonth)) {
      __builtin_trap();
    }
  }

  const std::optional<std::vector<CategoryShare>> shares =
      velmora::SharesFromBytes(codeFile, ledger);
  if (shares) {
    for (size_t k = 0; k < shares->size(); ++k) {
      if ((*shares)[k].row != static_cast<int>(k) + ((*shares)[k].income ? 1 : 2)) __builtin_trap();
    }
  }
  // Each row of the summary is a category of the code file, and the shares have one row each.
  if (shares && summary.incomeRows.size() + summary.expenditureRows.size() > shares->size()) {
    __builtin_trap();
  }
  return 0;
}
