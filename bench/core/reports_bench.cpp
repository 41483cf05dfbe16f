// The three report computations on a million-line ledger and a 20-category code file.
//
// Besides the benchmarks, the program writes the sample files for timing whole processes
// (bench_reports_probe) side by side with other tools on the same files:
//   bench_reports_bench --write-samples FOLDER [LINES]    writes vlmcode.ini, ledger.vlm and
//                                                         ledger-in-range.vlm (of LINES lines)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "core/reports/category_shares.h"
#include "core/reports/daily_balance.h"
#include "core/reports/monthly_summary.h"
#include "support/sample_files.h"

namespace velmora::bench {
namespace {

constexpr size_t kLedgerLines = 1'000'000;
constexpr size_t kCategories = 20;

struct SampleFiles {
  std::filesystem::path codeFile;
  std::filesystem::path ledgerFile;
  // The same ledger with every amount cut to its first two digits. The sums of the full
  // amounts leave the 32-bit range after about half the file, which ends the summary and the
  // shares there; this one is computed to its end.
  std::filesystem::path inRangeLedgerFile;
};

std::string WithAmountsInRange(const std::string& ledger) {
  std::string cut;
  cut.reserve(ledger.size());
  size_t start = 0;
  while (start < ledger.size()) {
    const size_t end = ledger.find("\r\n", start);
    const size_t amount = ledger.rfind(',', end) + 1;
    cut.append(ledger, start, std::min(amount + 2, end) - start);
    cut += "\r\n";
    start = end + 2;
  }
  return cut;
}

SampleFiles WriteSamples(const std::filesystem::path& folder, size_t lines) {
  std::filesystem::create_directories(folder);
  const std::string ledger = MakeLedgerFile(lines, kCategories);
  return {WriteSample(folder / "vlmcode.ini", MakeCategoryFile(kCategories)),
          WriteSample(folder / "ledger.vlm", ledger),
          WriteSample(folder / "ledger-in-range.vlm", WithAmountsInRange(ledger))};
}

const SampleFiles& Samples(size_t lines) {
  static std::map<size_t, SampleFiles> files;
  auto found = files.find(lines);
  if (found == files.end()) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("velmora-reports-bench-" + std::to_string(lines));
    found = files.emplace(lines, WriteSamples(folder, lines)).first;
  }
  return found->second;
}

using Ledger = std::filesystem::path SampleFiles::*;

// The sample of the benchmark's size: its argument, the number of lines.
const SampleFiles& SamplesOf(const benchmark::State& state) {
  return Samples(static_cast<size_t>(state.range(0)));
}

void SetCounters(benchmark::State& state, Ledger ledger) {
  state.SetBytesProcessed(
      static_cast<int64_t>(state.iterations()) *
      static_cast<int64_t>(std::filesystem::file_size(SamplesOf(state).*ledger)));
  state.counters["ns_per_line"] =
      benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Summarize(benchmark::State& state, Ledger ledger) {
  const SampleFiles& files = SamplesOf(state);
  for (auto _ : state) {
    MonthlySummary summary = Summarize(files.codeFile, files.*ledger);
    benchmark::DoNotOptimize(summary);
  }
  SetCounters(state, ledger);
}
BENCHMARK_CAPTURE(BM_Summarize, ledger, &SampleFiles::ledgerFile)
    ->Arg(kLedgerLines)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Summarize, in_range, &SampleFiles::inRangeLedgerFile)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Arg(4'000'000)
    ->Unit(benchmark::kMillisecond);

void BM_ReadDailySums(benchmark::State& state, Ledger ledger) {
  const SampleFiles& files = SamplesOf(state);
  for (auto _ : state) {
    std::optional<DailySums> sums = ReadDailySums(files.*ledger);
    benchmark::DoNotOptimize(sums);
  }
  SetCounters(state, ledger);
}
BENCHMARK_CAPTURE(BM_ReadDailySums, ledger, &SampleFiles::ledgerFile)
    ->Arg(kLedgerLines)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadDailySums, in_range, &SampleFiles::inRangeLedgerFile)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Arg(4'000'000)
    ->Unit(benchmark::kMillisecond);

void BM_ComputeShares(benchmark::State& state, Ledger ledger) {
  const SampleFiles& files = SamplesOf(state);
  for (auto _ : state) {
    std::optional<std::vector<CategoryShare>> shares = ComputeShares(files.codeFile, files.*ledger);
    benchmark::DoNotOptimize(shares);
  }
  SetCounters(state, ledger);
}
BENCHMARK_CAPTURE(BM_ComputeShares, ledger, &SampleFiles::ledgerFile)
    ->Arg(kLedgerLines)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ComputeShares, in_range, &SampleFiles::inRangeLedgerFile)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Arg(4'000'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora::bench

int main(int argc, char** argv) {
  if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--write-samples") == 0) {
    const size_t lines = argc == 4 ? std::stoul(argv[3]) : velmora::bench::kLedgerLines;
    const velmora::bench::SampleFiles files = velmora::bench::WriteSamples(argv[2], lines);
    std::printf("%s\n%s\n%s\n", files.codeFile.c_str(), files.ledgerFile.c_str(),
                files.inRangeLedgerFile.c_str());
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
