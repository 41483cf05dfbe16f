// One change to a ledger of a million entries, journal included, and the journal's own part
// against a bare append of the same bytes to a file.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "core/categories/category_table.h"
#include "core/document/journal.h"
#include "core/document/ledger_document.h"
#include "support/sample_files.h"

namespace velmora::bench {
namespace {

constexpr size_t kEntries = 1'000'000;
constexpr size_t kCategories = 20;
// A line like those of the sample: mid-month, a Japanese description.
const std::string kLine = "2026/12/15,105,\x83\x58\x81\x5b\x83\x70\x81\x5b,1280";

struct Sample {
  std::filesystem::path folder;
  std::filesystem::path ledger;
  std::filesystem::path unordered;  // the same lines in a random order
  CategoryTable table;
};

const Sample& TheSample() {
  static const Sample sample = [] {
    std::random_device random;
    Sample s;
    s.folder =
        std::filesystem::temp_directory_path() / ("velmora-bench-doc-" + std::to_string(random()));
    std::filesystem::create_directories(s.folder);
    const std::string file = MakeLedgerFile(kEntries, kCategories);
    s.ledger = WriteSample(s.folder / "202612.vlm", file);
    s.unordered = WriteSample(s.folder / "202611.vlm", ShuffledLines(file));
    s.table = ParseCategoryTable(MakeCategoryFile(kCategories));
    return s;
  }();
  return sample;
}

// The document as the main window keeps it: the ledger loaded, every change journalled.
class OpenDocument {
 public:
  explicit OpenDocument(const std::filesystem::path& ledger = TheSample().ledger) {
    document.AttachJournal(Journal::Claim(TheSample().folder / "vlm.journal").journal);
    document.Open(ledger, TheSample().table);
  }
  LedgerDocument document;
};

void BM_AddOneEntryToAMillion(benchmark::State& state) {
  OpenDocument open;
  for (auto _ : state) open.document.Add(kLine, u"食費");
  state.counters["entries"] = static_cast<double>(open.document.ledger().size());
}
BENCHMARK(BM_AddOneEntryToAMillion)->Unit(benchmark::kMillisecond);

void BM_ModifyOneEntryOfAMillion(benchmark::State& state) {
  OpenDocument open;
  for (auto _ : state) open.document.Modify(kEntries / 2, kLine, u"食費");
}
BENCHMARK(BM_ModifyOneEntryOfAMillion)->Unit(benchmark::kMillisecond);

void BM_DeleteOneEntryOfAMillion(benchmark::State& state) {
  OpenDocument open;
  for (auto _ : state) open.document.Delete(kEntries / 4);
}
BENCHMARK(BM_DeleteOneEntryOfAMillion)->Unit(benchmark::kMillisecond)->Iterations(1000);

// The first add into a ledger typed out of date order sorts it, and its undo gives back the
// file's order: each timed on its own, on a ledger just loaded.
void BM_FirstAddOutOfOrder(benchmark::State& state, bool undo) {
  // Made and dropped while the clock stands.
  std::optional<OpenDocument> open;
  for (auto _ : state) {
    state.PauseTiming();
    open.reset();
    open.emplace(TheSample().unordered);
    if (undo) open->document.Add(kLine, u"食費");
    state.ResumeTiming();
    if (undo) {
      open->document.Undo();
    } else {
      open->document.Add(kLine, u"食費");
    }
  }
}
BENCHMARK_CAPTURE(BM_FirstAddOutOfOrder, add, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstAddOutOfOrder, undo, true)->Unit(benchmark::kMillisecond);

// Undo and redo of one add, each timed on its own.
void BM_UndoAnAddToAMillion(benchmark::State& state) {
  OpenDocument open;
  for (auto _ : state) {
    state.PauseTiming();
    open.document.Add(kLine, u"食費");
    state.ResumeTiming();
    open.document.Undo();
  }
}
BENCHMARK(BM_UndoAnAddToAMillion)->Unit(benchmark::kMillisecond);

void BM_RedoAnAddToAMillion(benchmark::State& state) {
  OpenDocument open;
  open.document.Add(kLine, u"食費");
  for (auto _ : state) {
    state.PauseTiming();
    open.document.Undo();
    state.ResumeTiming();
    open.document.Redo();
  }
}
BENCHMARK(BM_RedoAnAddToAMillion)->Unit(benchmark::kMillisecond);

// What a history of 10,000 steps costs in memory: adds and deletes by turns, so that the
// ledger keeps its size and its vector of entries is not grown on the way. A few hundred bytes
// a step (the added line kept once in the ledger, once in its step and once in the record of
// the unsaved changes that a merge with another program's version applies again), where a
// copy of the ledger would be tens of megabytes.
void BM_HistoryOfTenThousandSteps(benchmark::State& state) {
  constexpr int kSteps = 10'000;
  for (auto _ : state) {
    OpenDocument open;
    LedgerDocument& document = open.document;
    const size_t before = mallinfo2().uordblks;
    for (int i = 0; i < kSteps / 2; ++i) {
      document.Add(kLine, u"食費");
      document.Delete(document.ledger().size() - 1);
    }
    const size_t after = mallinfo2().uordblks;
    state.counters["heap_bytes_per_step"] = static_cast<double>(after - before) / kSteps;
    state.counters["ledger_file_bytes"] =
        static_cast<double>(std::filesystem::file_size(TheSample().ledger));
  }
}
BENCHMARK(BM_HistoryOfTenThousandSteps)->Unit(benchmark::kMillisecond)->Iterations(1);

JournalRecord AddRecord() {
  JournalRecord record;
  record.kind = JournalKind::Add;
  record.line = kLine;
  record.name = u"食費";
  return record;
}

void BM_JournalOneChange(benchmark::State& state) {
  const std::unique_ptr<Journal> journal =
      Journal::Claim(TheSample().folder / "bench.journal").journal;
  const JournalRecord record = AddRecord();
  for (auto _ : state) journal->Append(record);
}
BENCHMARK(BM_JournalOneChange)->Unit(benchmark::kMicrosecond);

// The floor the journal stands on: one write(2) of a record's bytes to a file opened for it.
void BM_BareAppendOfTheSameBytes(benchmark::State& state) {
  const std::string bytes = EncodeJournalRecord(AddRecord());
  const std::filesystem::path file = TheSample().folder / "bare.journal";
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
  for (auto _ : state) benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
  ::close(fd);
}
BENCHMARK(BM_BareAppendOfTheSameBytes)->Unit(benchmark::kMicrosecond);

// What the timer adds once a second: the journal flushed to the disk.
void BM_JournalSync(benchmark::State& state) {
  const std::unique_ptr<Journal> journal =
      Journal::Claim(TheSample().folder / "sync.journal").journal;
  const JournalRecord record = AddRecord();
  for (auto _ : state) {
    journal->Append(record);
    journal->Sync();
  }
}
BENCHMARK(BM_JournalSync)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(velmora::bench::TheSample().folder);
  return 0;
}
