// The first change to a ledger of a million entries, with the date order it needs: the list
// learns whether its entries are in date order at its first change, and sorts them when they
// are not.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/categories/category_table.h"
#include "core/ledger/entry_order.h"
#include "core/ledger/ledger_file.h"
#include "support/sample_files.h"

namespace velmora::bench {
namespace {

constexpr size_t kLines = 1'000'000;
constexpr size_t kCategories = 20;
constexpr std::string_view kNewLine = "2026/12/15,101,\x83\x58\x81\x5B\x83\x70\x81\x5B,1280";

const Ledger& Sample(bool shuffled) {
  static const auto make = [](bool shuffle) {
    const CategoryTable table = ParseCategoryTable(MakeCategoryFile(kCategories));
    std::string file = MakeLedgerFile(kLines, kCategories);
    if (shuffle) file = ShuffledLines(file);
    return Ledger::Parse(file, table);
  };
  static const Ledger ordered = make(false);
  static const Ledger unordered = make(true);
  return shuffled ? unordered : ordered;
}

// What the main list does to put an entry in: a binary search in a ledger in date order, a
// sort of one that is not.
void PutIn(Ledger& ledger) {
  if (IsInDateOrder(ledger)) {
    ledger.Insert(DatedPosition(ledger, "2026/12/15", ledger.size()), kNewLine, u"");
  } else {
    ledger.Insert(ledger.size(), kNewLine, u"");
    SortByDate(ledger);
  }
}

void BM_FirstAdd(benchmark::State& state, bool shuffled) {
  for (auto _ : state) {
    state.PauseTiming();
    Ledger ledger = Sample(shuffled);
    state.ResumeTiming();
    PutIn(ledger);
    benchmark::DoNotOptimize(ledger);
  }
}
BENCHMARK_CAPTURE(BM_FirstAdd, in_date_order, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstAdd, out_of_order, true)->Unit(benchmark::kMillisecond);

// A change is the old entry taken out and the new one put in.
void BM_FirstModify(benchmark::State& state, bool shuffled) {
  for (auto _ : state) {
    state.PauseTiming();
    Ledger ledger = Sample(shuffled);
    state.ResumeTiming();
    ledger.Remove(kLines / 2);
    PutIn(ledger);
    benchmark::DoNotOptimize(ledger);
  }
}
BENCHMARK_CAPTURE(BM_FirstModify, in_date_order, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstModify, out_of_order, true)->Unit(benchmark::kMillisecond);

void BM_FirstDelete(benchmark::State& state, bool shuffled) {
  for (auto _ : state) {
    state.PauseTiming();
    Ledger ledger = Sample(shuffled);
    state.ResumeTiming();
    ledger.Remove(kLines / 2);
    benchmark::DoNotOptimize(ledger);
  }
}
BENCHMARK_CAPTURE(BM_FirstDelete, in_date_order, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstDelete, out_of_order, true)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora::bench

BENCHMARK_MAIN();
