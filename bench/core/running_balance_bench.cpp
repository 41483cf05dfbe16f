// The main list's 残高 of a million entries: the first paint after a load or a sort reads the
// running sum from the first entry to the rows in view, the last row at worst.
#include <benchmark/benchmark.h>

#include <string>

#include "core/balance/running_balance.h"
#include "core/categories/category_table.h"
#include "core/categories/report_categories.h"
#include "core/ledger/ledger.h"
#include "support/sample_files.h"

namespace velmora::bench {
namespace {

constexpr size_t kLines = 1'000'000;
constexpr size_t kCategories = 20;

void BM_BalanceOfTheLastOfAMillionEntries(benchmark::State& state) {
  const std::string codes = MakeCategoryFile(kCategories);
  const Ledger ledger =
      Ledger::Parse(MakeLedgerFile(kLines, kCategories), ParseCategoryTable(codes));
  const std::vector<ReportCategory> categories = ReadReportCategories(codes).value();
  for (auto _ : state) {
    RunningBalance balance(categories);
    benchmark::DoNotOptimize(balance.Through(ledger, ledger.size() - 1));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kLines));
}
BENCHMARK(BM_BalanceOfTheLastOfAMillionEntries)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora::bench

BENCHMARK_MAIN();
