// The balance carried over ten years of monthly ledgers (120 files of 10,000 lines, a
// 20-category code file), read the first time and again with the figures kept; and the monthly
// summary of a month with a closing day, whose period spans two files, against the summary of
// one file of the same total size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/balance/carry_over.h"
#include "core/reports/ledger_span.h"
#include "core/reports/monthly_summary.h"
#include "support/sample_files.h"

namespace velmora::bench {
namespace {

constexpr size_t kCategories = 20;
constexpr int kMonths = 120;
constexpr size_t kLinesPerMonth = 10'000;
constexpr LedgerMonth kFirstMonth{2017, 1};
constexpr LedgerMonth kMonthAfter{2027, 1};
constexpr size_t kPeriodLines = 200'000;

const std::filesystem::path& TenYears() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path at =
        std::filesystem::temp_directory_path() / "velmora-period-bench";
    std::filesystem::create_directories(at / "period");
    WriteSample(at / "vlmcode.ini", MakeCategoryFile(kCategories));
    const std::string ledger = MakeLedgerFile(kLinesPerMonth, kCategories);
    LedgerMonth month = kFirstMonth;
    for (int k = 0; k < kMonths; ++k, month = *month.Next()) {
      WriteSample(at / month.FileName(), ledger);
    }
    // Two halves of one file for the period, and the file whole.
    const std::string half = MakeLedgerFile(kPeriodLines / 2, kCategories);
    WriteSample(at / "period" / "202611.vlm", half);
    WriteSample(at / "period" / "202612.vlm", half);
    WriteSample(at / "period" / "whole.vlm", MakeLedgerFile(kPeriodLines, kCategories));
    return at;
  }();
  return folder;
}

void BM_CarryOverFirstOpening(benchmark::State& state) {
  for (auto _ : state) {
    CarryOverChain chain(TenYears() / "vlmcode.ini", TenYears(), 0);
    benchmark::DoNotOptimize(chain.Before(kMonthAfter, {}));
  }
}
BENCHMARK(BM_CarryOverFirstOpening)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CarryOverNextOpening(benchmark::State& state) {
  CarryOverChain chain(TenYears() / "vlmcode.ini", TenYears(), 0);
  chain.Before(kMonthAfter, {});
  for (auto _ : state) benchmark::DoNotOptimize(chain.Before(kMonthAfter, {}));
}
BENCHMARK(BM_CarryOverNextOpening)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SummarizeOneFile(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        Summarize(TenYears() / "vlmcode.ini", TenYears() / "period" / "whole.vlm"));
  }
}
BENCHMARK(BM_SummarizeOneFile)->Unit(benchmark::kMillisecond);

// The 15th as closing day takes about half of each file.
void BM_SummarizePeriodOfTwoFiles(benchmark::State& state) {
  const LedgerSpan span = LedgerSpan::OfLedger(TenYears() / "period" / "202612.vlm", 15);
  for (auto _ : state) benchmark::DoNotOptimize(Summarize(TenYears() / "vlmcode.ini", span));
}
BENCHMARK(BM_SummarizePeriodOfTwoFiles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora::bench

BENCHMARK_MAIN();
