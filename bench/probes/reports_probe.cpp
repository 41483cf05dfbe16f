// One report computation, run once, for timing whole processes side by side with other tools
// on the same files (bench_reports_bench --write-samples writes them):
//   bench_reports_probe summary|daily|shares CODE LEDGER
// The exit status says whether the computation got a result.
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "core/reports/category_shares.h"
#include "core/reports/daily_balance.h"
#include "core/reports/monthly_summary.h"

namespace velmora::bench {
namespace {

int RunOnce(std::string_view which, const std::filesystem::path& codeFile,
            const std::filesystem::path& ledgerFile) {
  if (which == "summary") {
    const MonthlySummary summary = Summarize(codeFile, ledgerFile);
    std::printf("income %d expenditure %d difference %d\n", summary.incomeTotal,
                summary.expenditureTotal, summary.difference);
    return summary.stage == MonthlySummary::Stage::Complete ? 0 : 1;
  }
  if (which == "daily") {
    const std::optional<DailySums> sums = ReadDailySums(ledgerFile);
    if (!sums) return 1;
    std::printf("days %d last balance %d\n", sums->daysInMonth, RunningBalances(*sums).back());
    return 0;
  }
  if (which == "shares") {
    const std::optional<std::vector<CategoryShare>> shares = ComputeShares(codeFile, ledgerFile);
    if (!shares) return 1;
    std::printf("categories %zu first share %d\n", shares->size(), shares->front().percent);
    return 0;
  }
  std::fprintf(stderr, "unknown computation %.*s\n", static_cast<int>(which.size()), which.data());
  return 2;
}

}  // namespace
}  // namespace velmora::bench

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s summary|daily|shares CODE LEDGER\n", argv[0]);
    return 2;
  }
  return velmora::bench::RunOnce(argv[1], argv[2], argv[3]);
}
