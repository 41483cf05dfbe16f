// Reading and writing a month's ledger of a million lines.
//
// Without arguments the benchmarks run. The modes below run one operation in a whole process
// on a file of your choice, for side-by-side timing against other tools on the same file:
//   ledger_file_bench --make FILE        writes the sample ledger to FILE
//   ledger_file_bench --read FILE        reads FILE with names looked up
//   ledger_file_bench --write FILE OUT   reads FILE and writes the entries to OUT
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>

#include "core/categories/category_table.h"
#include "core/ledger/ledger_file.h"
#include "support/sample_files.h"

namespace velmora::bench {
namespace {

constexpr size_t kLines = 1'000'000;
constexpr size_t kCategories = 20;

const CategoryTable& Table() {
  static const CategoryTable table = ParseCategoryTable(MakeCategoryFile(kCategories));
  return table;
}

const std::filesystem::path& SampleLedger() {
  static const std::filesystem::path file =
      WriteSample(std::filesystem::temp_directory_path() / "velmora-bench-ledger.vlm",
                  MakeLedgerFile(kLines, kCategories));
  return file;
}

void ReadLedger(benchmark::State& state) {
  const std::filesystem::path& file = SampleLedger();
  const size_t bytes = std::filesystem::file_size(file);
  for (auto _ : state) {
    std::optional<Ledger> entries = ReadLedgerFile(file, Table());
    if (!entries || entries->size() != kLines) state.SkipWithError("ledger not read");
    benchmark::DoNotOptimize(entries);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(ReadLedger)->Unit(benchmark::kMillisecond);

void WriteLedger(benchmark::State& state) {
  const Ledger entries = ReadLedgerFile(SampleLedger(), Table()).value();
  const std::filesystem::path copy =
      std::filesystem::temp_directory_path() / "velmora-bench-ledger-copy.vlm";
  for (auto _ : state) {
    if (WriteLedgerFile(copy, entries) != SaveOutcome::Saved) state.SkipWithError("not saved");
  }
  state.SetBytesProcessed(
      static_cast<int64_t>(state.iterations() * std::filesystem::file_size(copy)));
  std::filesystem::remove(copy);
}
BENCHMARK(WriteLedger)->Unit(benchmark::kMillisecond);

int RunMode(int argc, char** argv) {
  const std::string_view mode = argv[1];
  if (mode == "--make" && argc == 3) {
    WriteSample(argv[2], MakeLedgerFile(kLines, kCategories));
    return 0;
  }
  if ((mode == "--read" && argc == 3) || (mode == "--write" && argc == 4)) {
    const std::optional<Ledger> entries = ReadLedgerFile(argv[2], Table());
    if (!entries) return 1;
    if (mode == "--read") return 0;
    return WriteLedgerFile(argv[3], *entries) == SaveOutcome::Saved ? 0 : 1;
  }
  std::fprintf(stderr, "usage: %s [--make FILE | --read FILE | --write FILE OUT]\n", argv[0]);
  return 2;
}

}  // namespace
}  // namespace velmora::bench

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]).starts_with("--") &&
      !std::string_view(argv[1]).starts_with("--benchmark")) {
    return velmora::bench::RunMode(argc, argv);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
