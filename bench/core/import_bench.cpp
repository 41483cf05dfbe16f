// Importing statements: a card statement of 10,000 rows read into its preview, a thousand
// rules sorting a hundred thousand rows, and a QIF of ten years (100,000 transactions) put
// into 120 new monthly ledgers, saves included.
//
// Without arguments the benchmarks run. For side-by-side timing against iconv on the same
// file (`iconv -f CP932 -t UTF-8 FILE`):
//   import_bench --make FILE      writes the 10,000-row card statement to FILE
//   import_bench --read FILE      reads FILE into its preview in a whole process
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/categories/category_table.h"
#include "core/files/line_file.h"
#include "core/import/import_categories.h"
#include "core/import/import_preview.h"
#include "core/import/import_routing.h"
#include "core/import/qif_reader.h"
#include "core/import/statement_encoding.h"
#include "support/program_modes.h"
#include "support/sample_files.h"
#include "support/sample_statements.h"

namespace velmora::bench {
namespace {

constexpr size_t kStatementRows = 10'000;
constexpr size_t kRules = 1'000;
constexpr size_t kSortedRows = 100'000;
constexpr size_t kQifTransactions = 100'000;

// Only names the folder. Each user creates it before writing or previewing there, and main deletes
// it after the benchmarks.
std::filesystem::path BenchFolder() {
  return std::filesystem::temp_directory_path() / "velmora-bench-import";
}

// The statement's preview against an empty folder: what the window shows.
size_t Preview(std::string_view bytes, const std::filesystem::path& folder) {
  const Ledger open;
  const TargetLedgers targets(folder / "202611.vlm", open, LedgerFolder(folder));
  const std::vector<CsvRow> rows =
      ReadCsvRows(DecodeStatement(bytes, StatementEncoding::Automatic).text);
  ImportSetting setting;
  setting.defaults = {u"101", u"001"};
  // The row count gives the benchmark a result to keep alive and lets --read tell a statement that
  // yielded rows from one that yielded none.
  return PreviewImport(rows, GuessLayout(rows), setting, targets).rows.size();
}

void ReadACardStatementIntoItsPreview(benchmark::State& state) {
  // The statement is made before the loop, so the timing covers decoding, splitting into rows,
  // guessing the layout and building the preview, but not making the sample.
  const std::string statement = MakeCardStatement(kStatementRows);
  std::filesystem::create_directories(BenchFolder());
  for (auto _ : state) benchmark::DoNotOptimize(Preview(statement, BenchFolder()));
  state.counters["rows"] = static_cast<double>(kStatementRows);
}
BENCHMARK(ReadACardStatementIntoItsPreview)->Unit(benchmark::kMillisecond);

void SortRowsByAThousandRules(benchmark::State& state) {
  const std::string statement = MakeCardStatement(kSortedRows);
  const std::vector<CsvRow> rows =
      ReadCsvRows(DecodeStatement(statement, StatementEncoding::Automatic).text);
  // Decoding and reading happen once, ahead of the loop, which leaves the assignment of categories
  // as the only timed step.
  const std::vector<ImportRow> read =
      RowsOfEntries(ReadStatementEntries(rows, GuessLayout(rows), {2026, 12}).entries);
  const std::vector<ImportRule> rules = ParseImportRules(MakeImportRules(kRules));
  const CategoryHistory history;
  for (auto _ : state) {
    state.PauseTiming();
    // AssignCategories writes into the rows it is given, so each iteration starts from a fresh
    // copy of the unassigned ones. The copy of 100,000 rows is made while the clock stands.
    std::vector<ImportRow> sorted = read;
    state.ResumeTiming();
    AssignCategories(sorted, rules, history, {u"112", u"001"});
    benchmark::DoNotOptimize(sorted.data());
  }
  // Counts the rules and rows that parsing really produced, not the constants asked for, so a
  // sample that is partly rejected shows up in the report.
  state.counters["rules"] = static_cast<double>(rules.size());
  state.counters["rows"] = static_cast<double>(read.size());
}
BENCHMARK(SortRowsByAThousandRules)->Unit(benchmark::kMillisecond);

void ImportTenYearsOfQifIntoNewMonths(benchmark::State& state) {
  const std::string qif = MakeQif(kQifTransactions);
  const CategoryTable table = ParseCategoryTable(MakeCategoryFile(21));
  // A subfolder, so that emptying it between iterations leaves the rest of the benchmark folder
  // alone.
  const std::filesystem::path folder = BenchFolder() / "months";
  size_t months = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Without this, the second iteration would add to the ledgers the first one saved instead of
    // creating new months.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    state.ResumeTiming();
    // Decoding and parsing the QIF are inside the timing, together with routing the rows and
    // saving the months.
    std::vector<ImportRow> rows =
        RowsOfNamedEntries(ReadQif(DecodeStatement(qif, StatementEncoding::Automatic).text), table);
    // Every row gets the same code, whatever the lookup of its category name gave.
    for (ImportRow& row : rows) row.code = u"101";
    const ImportRouting routing = RouteRows(rows, {}, table);
    // One element per month to be written: 100,000 transactions over 120 months come to about 833
    // a ledger.
    months = routing.others.size();
    // An empty result means that every month was written. Otherwise the run is reported as an
    // error, so a time for a partial import is not mistaken for a full one.
    if (!AddToMonths(LedgerFolder(folder), routing.others, table, {}).empty()) {
      state.SkipWithError("a month was not written");
    }
  }
  state.counters["months"] = static_cast<double>(months);
}
// The count is fixed because each iteration rewrites the whole set of ledgers. The library would
// otherwise choose the number itself.
BENCHMARK(ImportTenYearsOfQifIntoNewMonths)->Unit(benchmark::kMillisecond)->Iterations(3);

int RunMode(int argc, char** argv) {
  // Needs argv[1] to exist: main calls this only after AsksForAMode has agreed. A known mode with
  // the wrong number of arguments falls through to the usage text and exit code 2.
  const std::string_view mode = argv[1];
  if (mode == "--make" && argc == 3) {
    WriteSample(argv[2], MakeCardStatement(kStatementRows));
    return 0;
  }
  if (mode == "--read" && argc == 3) {
    const std::optional<std::string> bytes = ReadWholeFile(argv[2]);
    std::filesystem::create_directories(BenchFolder());
    // Exit code 1 stands both for a file that could not be read and for a preview without rows.
    return bytes && Preview(*bytes, BenchFolder()) > 0 ? 0 : 1;
  }
  std::fprintf(stderr, "usage: %s [--make FILE | --read FILE]\n", argv[0]);
  return 2;
}

}  // namespace
}  // namespace velmora::bench

int main(int argc, char** argv) {
  // Decided before the benchmark library starts, so a process timed from outside does just the one
  // operation.
  if (velmora::bench::AsksForAMode(argc, argv)) {
    return velmora::bench::RunMode(argc, argv);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The ledgers of the last QIF iteration are still there at this point, since that benchmark
  // empties its folder only before an import.
  std::filesystem::remove_all(velmora::bench::BenchFolder());
  return 0;
}
