// The yearly summary of twelve months of 100,000 lines each and a 20-category code file.
//
// Besides the benchmark, the program has two modes for timing whole processes side by side
// with other tools on the same files:
//   bench_yearly_bench --write-samples FOLDER   writes vlmcode.ini, 200201.vlm to 200212.vlm
//                                               and year.vlm, the twelve months in one file
//   bench_yearly_bench --run FOLDER             summarises the year 2002 of the folder once
#include <benchmark/benchmark.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/reports/yearly_summary.h"
#include "support/sample_files.h"

namespace velmora::bench {
namespace {

constexpr size_t kLinesPerMonth = 100'000;
constexpr size_t kCategories = 20;
constexpr int kYear = 2002;

std::filesystem::path WriteSamples(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  WriteSample(folder / "vlmcode.ini", MakeCategoryFile(kCategories));
  std::string year;
  for (int month = 1; month <= kMonthsInYear; ++month) {
    const std::string ledger = MakeLedgerFile(kLinesPerMonth, kCategories);
    WriteSample(folder / LedgerMonth{kYear, month}.FileName(), ledger);
    year += ledger;
  }
  WriteSample(folder / "year.vlm", year);
  return folder;
}

const std::filesystem::path& Samples() {
  static const std::filesystem::path folder =
      WriteSamples(std::filesystem::temp_directory_path() / "velmora-yearly-bench");
  return folder;
}

void BM_SummarizeYear(benchmark::State& state) {
  for (auto _ : state) {
    YearlySummary summary = SummarizeYear(Samples() / "vlmcode.ini", Samples(), kYear);
    benchmark::DoNotOptimize(summary);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(std::filesystem::file_size(Samples() / "year.vlm")));
}
// The wall clock, as the window waits for it.
BENCHMARK(BM_SummarizeYear)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same year with months closing on the 24th: each file is read for two months, the days up
// to the 24th for its own and those after for the next.
void BM_SummarizeYearClosingOnThe24th(benchmark::State& state) {
  for (auto _ : state) {
    YearlySummary summary = SummarizeYear(Samples() / "vlmcode.ini", Samples(), kYear, {}, {}, 24);
    benchmark::DoNotOptimize(summary);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(std::filesystem::file_size(Samples() / "year.vlm")));
}
BENCHMARK(BM_SummarizeYearClosingOnThe24th)->Unit(benchmark::kMillisecond)->UseRealTime();

// The exit status says whether every month was read.
int RunOnce(const std::filesystem::path& folder) {
  const YearlySummary summary = SummarizeYear(folder / "vlmcode.ini", folder, kYear);
  std::printf("months %d income %" PRId64 " expenditure %" PRId64 "\n", summary.monthsRead,
              summary.incomeTotal, summary.expenditureTotal);
  return summary.monthsRead == kMonthsInYear ? 0 : 1;
}

}  // namespace
}  // namespace velmora::bench

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--write-samples") == 0) {
    std::printf("%s\n", velmora::bench::WriteSamples(argv[2]).c_str());
    return 0;
  }
  if (argc == 3 && std::strcmp(argv[1], "--run") == 0) return velmora::bench::RunOnce(argv[2]);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
