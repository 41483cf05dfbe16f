// A search over ten years of months: 120 ledgers of 100,000 lines each (about 370 MB of CP932,
// in the page cache after the first reading), for a word of the descriptions and for a range
// of amounts, beside GNU grep counting the lines that hold the word's CP932 bytes in the same
// files (the floor of any search that reads them: grep decodes nothing and folds nothing).
// grep writes to a pipe: with its output on /dev/null it stops at the first match.
// BM_FirstMonth times what the window waits for before the first results show.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "core/encoding/cp932.h"
#include "core/search/ledger_search.h"
#include "support/sample_files.h"

namespace velmora::bench {
namespace {

constexpr size_t kLinesPerMonth = 100'000;
constexpr size_t kCategories = 20;
constexpr int kFirstYear = 2017;
constexpr int kYears = 10;
constexpr std::u16string_view kWord = u"喫茶店";

const std::filesystem::path& Samples() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "velmora_search_bench";
    std::filesystem::create_directories(path);
    const std::string ledger = MakeLedgerFile(kLinesPerMonth, kCategories);
    for (int year = kFirstYear; year < kFirstYear + kYears; ++year) {
      for (int month = 1; month <= kMonthsInYear; ++month) {
        const std::filesystem::path file = path / LedgerMonth{year, month}.FileName();
        if (!std::filesystem::exists(file)) WriteSample(file, ledger);
      }
    }
    return path;
  }();
  return folder;
}

int64_t FolderBytes() {
  int64_t bytes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(Samples())) {
    bytes += static_cast<int64_t>(entry.file_size());
  }
  return bytes;
}

void Search(benchmark::State& state, const SearchQuery& query, bool firstMonthOnly) {
  const LedgerFolder folder(Samples());
  size_t hits = 0;
  for (auto _ : state) {
    std::stop_source stop;
    hits = 0;
    SearchFolder(folder, query, stop.get_token(), [&](MonthSearched month) {
      hits += month.hits.size();
      if (firstMonthOnly) stop.request_stop();
    });
    benchmark::DoNotOptimize(hits);
  }
  state.counters["hits"] = static_cast<double>(hits);
  if (!firstMonthOnly) state.SetBytesProcessed(state.iterations() * FolderBytes());
}

void BM_SearchWord(benchmark::State& state) { Search(state, {.words = SearchWords(kWord)}, false); }
BENCHMARK(BM_SearchWord)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SearchAmountRange(benchmark::State& state) {
  Search(state, {.minAmount = 1000, .maxAmount = 2000}, false);
}
BENCHMARK(BM_SearchAmountRange)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FirstMonth(benchmark::State& state) { Search(state, {.words = SearchWords(kWord)}, true); }
BENCHMARK(BM_FirstMonth)->Unit(benchmark::kMillisecond)->UseRealTime();

// What every search over the files pays before it looks at a line: each month read through the
// folder's buffer. A second search could spare at most the rest, whatever it kept of the first.
void BM_ReadFolder(benchmark::State& state) {
  const LedgerFolder folder(Samples());
  const std::vector<LedgerMonth> months = folder.Months();
  size_t blocks = 0;
  for (auto _ : state) {
    for (const LedgerMonth month : months) {
      folder.Read(month, [&](std::string_view) { return ++blocks > 0; });
    }
  }
  benchmark::DoNotOptimize(blocks);
  state.SetBytesProcessed(state.iterations() * FolderBytes());
}
BENCHMARK(BM_ReadFolder)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GrepCount(benchmark::State& state) {
  const std::string command = "grep -c -F '" + EncodeCp932(kWord).value() + "' " +
                              (Samples() / "*.vlm").string() + " | cat > /dev/null";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("grep failed");
  }
  state.SetBytesProcessed(state.iterations() * FolderBytes());
}
BENCHMARK(BM_GrepCount)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace velmora::bench

BENCHMARK_MAIN();
