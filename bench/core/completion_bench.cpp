// The completion of descriptions on a month of a million entries: learning the ledger file
// (and the previous month's) when it is loaded, and the suggestions of one key press.
//
// Without arguments the benchmarks run. For side-by-side timing against standard tools on the
// same file (for example `cut -d, -f3 FILE | sort | uniq -c | sort -rn | head`):
//   completion_bench --make FILE      writes the sample ledger to FILE
//   completion_bench --learn FILE     learns FILE (and the month before it) in a whole process
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/completion/completion_index.h"
#include "core/completion/previous_month.h"
#include "core/files/line_file.h"
#include "support/program_modes.h"
#include "support/sample_files.h"

namespace velmora::bench {
namespace {

constexpr size_t kLines = 1'000'000;
constexpr size_t kCategories = 21;

struct Sample {
  std::filesystem::path folder;
  std::filesystem::path december;  // beside November's ledger of the same size
  std::filesystem::path alone;     // a name of no month: no previous ledger
  // Every description different: the worst case of a prefix shared by all of them.
  std::filesystem::path distinct;
};

std::string DistinctDescriptions(size_t lines) {
  std::string file;
  file.reserve(lines * 40);
  for (size_t i = 0; i < lines; ++i) {
    // "スーパー" in CP932, then the line's number.
    file += "2026/12/15,101,\x83\x58\x81\x5b\x83\x70\x81\x5b" + std::to_string(i) + ",100\r\n";
  }
  return file;
}

const Sample& TheSample() {
  static const Sample sample = [] {
    Sample s;
    s.folder = std::filesystem::temp_directory_path() / "velmora-bench-completion";
    std::filesystem::create_directories(s.folder);
    const std::string month = MakeLedgerFile(kLines, kCategories);
    WriteSample(s.folder / "202611.vlm", month);
    s.december = WriteSample(s.folder / "202612.vlm", month);
    s.alone = WriteSample(s.folder / "ledger.vlm", month);
    s.distinct = WriteSample(s.folder / "distinct.vlm", DistinctDescriptions(kLines));
    // Every benchmark then reads from the page cache.
    for (const auto& file : {s.december, s.alone, s.distinct}) ReadWholeFile(file);
    return s;
  }();
  return sample;
}

// The file read alone, the least a build of the index must cost.
void ReadTheFileOnly(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ReadWholeFile(TheSample().alone));
}
BENCHMARK(ReadTheFileOnly)->Unit(benchmark::kMillisecond);

void LearnTheLedger(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(LoadCompletionIndex(TheSample().alone));
}
BENCHMARK(LearnTheLedger)->Unit(benchmark::kMillisecond);

void LearnTheLedgerAndThePreviousMonth(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(LoadCompletionIndex(TheSample().december));
}
BENCHMARK(LearnTheLedgerAndThePreviousMonth)->Unit(benchmark::kMillisecond);

void LearnAMillionDistinctDescriptions(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(LoadCompletionIndex(TheSample().distinct));
}
BENCHMARK(LearnAMillionDistinctDescriptions)->Unit(benchmark::kMillisecond);

// One key press: the suggestions for what is typed so far.
void SuggestForAKeyPress(benchmark::State& state, const std::filesystem::path& ledger,
                         std::u16string typed) {
  const CompletionIndex index = LoadCompletionIndex(ledger);
  for (auto _ : state) benchmark::DoNotOptimize(index.Suggest(typed));
  state.counters["descriptions"] = static_cast<double>(index.size());
}
BENCHMARK_CAPTURE(SuggestForAKeyPress, first_character, TheSample().december, u"ス")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SuggestForAKeyPress, three_characters, TheSample().december, u"スーパ")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SuggestForAKeyPress, distinct_first_character, TheSample().distinct, u"ス")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SuggestForAKeyPress, distinct_five_characters, TheSample().distinct, u"スーパー1")
    ->Unit(benchmark::kMicrosecond);

int RunMode(int argc, char** argv) {
  const std::string_view mode = argv[1];
  if (mode == "--make" && argc == 3) {
    WriteSample(argv[2], MakeLedgerFile(kLines, kCategories));
    return 0;
  }
  if (mode == "--learn" && argc == 3) {
    return LoadCompletionIndex(argv[2]).size() > 0 ? 0 : 1;
  }
  std::fprintf(stderr, "usage: %s [--make FILE | --learn FILE]\n", argv[0]);
  return 2;
}

}  // namespace
}  // namespace velmora::bench

int main(int argc, char** argv) {
  if (velmora::bench::AsksForAMode(argc, argv)) {
    return velmora::bench::RunMode(argc, argv);
  }
  benchmark::Initialize(&argc, argv);
  // The samples are made before any timing starts.
  velmora::bench::TheSample();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(velmora::bench::TheSample().folder);
  return 0;
}
