// Reading and writing a month's ledger, and saving ledgers of 10,000 to 4,000,000 lines side
// by side with a durable overwrite of the same bytes (write, then fsync), the least a write
// that survives a power cut once done can cost. A save must also survive a power cut while it
// runs, which takes a replace by rename and a second flush: that least replace is timed beside
// the overwrite too.
//
// Without arguments the benchmarks run. The modes below run one operation in a whole process
// on a file of your choice, for side-by-side timing against other tools on the same file:
//   ledger_file_bench --make FILE [LINES]  writes the sample ledger (a million lines) to FILE
//   ledger_file_bench --read FILE          reads FILE with names looked up
//   ledger_file_bench --write FILE OUT [TIMES]      reads FILE and saves the entries to OUT
//   ledger_file_bench --overwrite FILE OUT [TIMES]  reads FILE's bytes and overwrites OUT with
//                                                   them
// TIMES (1 if not given) repeats the save or the overwrite, so that on a small file the
// writes, not the start of the process and the read, make most of the time.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/categories/category_table.h"
#include "core/document/ledger_document.h"
#include "core/files/deferred_release.h"
#include "core/files/line_file.h"
#include "core/ledger/ledger_file.h"
#include "support/program_modes.h"
#include "support/sample_files.h"

namespace velmora::bench {
namespace {

constexpr size_t kLines = 1'000'000;
constexpr size_t kCategories = 20;

const CategoryTable& Table() {
  static const CategoryTable table = ParseCategoryTable(MakeCategoryFile(kCategories));
  return table;
}

// The sample ledger of each size as a file, written once.
std::filesystem::path SampleLedger(size_t lines = kLines) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("velmora-bench-ledger-" + std::to_string(lines) + ".vlm");
  if (!std::filesystem::exists(file)) WriteSample(file, MakeLedgerFile(lines, kCategories));
  return file;
}

// The sample ledger's bytes of each size, made once.
const std::string& SampleBytes(size_t lines) {
  static std::map<size_t, std::string> samples;
  auto found = samples.find(lines);
  if (found == samples.end())
    found = samples.emplace(lines, MakeLedgerFile(lines, kCategories)).first;
  return found->second;
}

// In a folder of its own, as a ledger usually is: a save looks through its folder for what
// killed saves left. One file of each kind for each size: the first write of a size then
// replaces a file of that size, not the 130 MB of the largest one, which costs both sides alike.
std::filesystem::path OutputFile(size_t lines, std::string_view kind = "ledger") {
  static const std::filesystem::path folder = [] {
    std::filesystem::path made = std::filesystem::temp_directory_path() / "velmora-bench-save";
    std::filesystem::create_directories(made);
    return made;
  }();
  return folder / (std::string(kind) + "-" + std::to_string(lines) + ".vlm");
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(fd, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(count));
  }
  return true;
}

// The yardstick: the same bytes over an existing file, then flushed to the disk.
bool OverwriteDurably(const std::filesystem::path& file, std::string_view bytes) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  return ::close(fd) == 0 && written;
}

// The least a replace costs that leaves either the old or the new file whole after a crash at
// any moment, with none of a save's checks: the bytes in a file without a name, flushed, linked
// under a fresh name, renamed over the old file, and the folder flushed, which is a second
// flush the overwrite does not have. The old file is let go of afterwards, as a save does.
bool ReplaceDurably(const std::filesystem::path& file, std::string_view bytes) {
  const std::filesystem::path folder = file.parent_path();
  const std::filesystem::path fresh = folder / ".replace.tmp";
  std::optional<DeferredRelease> old;
  const int fd = ::open(folder.c_str(), O_RDWR | O_TMPFILE | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool replaced = WriteAll(fd, bytes) && ::fsync(fd) == 0 &&
                  ::linkat(fd, "", AT_FDCWD, fresh.c_str(), AT_EMPTY_PATH) == 0;
  if (replaced) old.emplace(file);
  replaced = replaced && ::rename(fresh.c_str(), file.c_str()) == 0;
  if (replaced) {
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    replaced = folderFd >= 0 && ::fsync(folderFd) == 0;
    if (folderFd >= 0) ::close(folderFd);
  }
  return ::close(fd) == 0 && replaced;
}

void CountLines(benchmark::State& state, size_t lines, size_t bytes) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  // Seconds a line, printed with its SI prefix (n for nanoseconds).
  state.counters["per_line"] =
      benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

void ReadLedger(benchmark::State& state) {
  const auto lines = static_cast<size_t>(state.range(0));
  const std::filesystem::path file = SampleLedger(lines);
  for (auto _ : state) {
    std::optional<Ledger> entries = ReadLedgerFile(file, Table());
    if (!entries || entries->size() != lines) state.SkipWithError("ledger not read");
    benchmark::DoNotOptimize(entries);
  }
  CountLines(state, lines, std::filesystem::file_size(file));
}

// The floor of the load: the file's bytes read into a buffer of their size, and nothing done
// with them.
void ReadBytesOnly(benchmark::State& state) {
  const auto lines = static_cast<size_t>(state.range(0));
  const std::filesystem::path file = SampleLedger(lines);
  for (auto _ : state) {
    std::optional<std::string> bytes = ReadWholeFile(file);
    benchmark::DoNotOptimize(bytes);
  }
  CountLines(state, lines, std::filesystem::file_size(file));
}

// Saving a ledger as loaded: its lines stand in the loaded bytes in their order.
void SaveLedger(benchmark::State& state) {
  const auto lines = static_cast<size_t>(state.range(0));
  const Ledger entries = Ledger::Parse(SampleBytes(lines), Table());
  for (auto _ : state) {
    if (WriteLedgerFile(OutputFile(lines), entries) != SaveResult::Saved)
      state.SkipWithError("not saved");
  }
  CountLines(state, lines, SampleBytes(lines).size());
}

// Saving a ledger whose every line has moved: each line is a piece of its own.
void SaveReorderedLedger(benchmark::State& state) {
  const auto lines = static_cast<size_t>(state.range(0));
  Ledger entries = Ledger::Parse(SampleBytes(lines), Table());
  std::vector<uint32_t> order(lines);
  std::iota(order.begin(), order.end(), uint32_t{0});
  for (size_t i = 0; i + 1 < lines; i += 2) std::swap(order[i], order[i + 1]);
  entries.Reorder(order);
  for (auto _ : state) {
    if (WriteLedgerFile(OutputFile(lines), entries) != SaveResult::Saved)
      state.SkipWithError("not saved");
  }
  CountLines(state, lines, SampleBytes(lines).size());
}

void OverwriteSameBytes(benchmark::State& state) {
  const auto lines = static_cast<size_t>(state.range(0));
  const std::string& bytes = SampleBytes(lines);
  for (auto _ : state) {
    if (!OverwriteDurably(OutputFile(lines), bytes)) state.SkipWithError("not written");
  }
  CountLines(state, lines, bytes.size());
}

// Has the file system write out what is still pending, as a save does not have to wait for
// when it follows the last by seconds: a write timed right after another would otherwise pay
// for part of the other's work (the save frees the file it replaced only after it returns).
void SettleTheDisk() {
  const int fd = ::open(OutputFile(0).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ::syncfs(fd);
  ::close(fd);
}

// The save and its yardstick by turns, each on a file of its own of the same size, so that a
// drift of the machine's speed touches both alike, as it cannot when each runs as a benchmark
// of its own; before each, the disk is settled. The time is that of all of it; the counters
// give each write in milliseconds and the ratio of the two.
void TimeBesideOverwrite(benchmark::State& state, const std::function<bool()>& save) {
  using Clock = std::chrono::steady_clock;
  const auto lines = static_cast<size_t>(state.range(0));
  const std::string& bytes = SampleBytes(lines);
  Clock::duration saving{};
  Clock::duration overwriting{};
  for (auto _ : state) {
    SettleTheDisk();
    const Clock::time_point start = Clock::now();
    if (!save()) state.SkipWithError("not saved");
    saving += Clock::now() - start;
    SettleTheDisk();
    const Clock::time_point restart = Clock::now();
    if (!OverwriteDurably(OutputFile(lines, "yardstick"), bytes))
      state.SkipWithError("not written");
    overwriting += Clock::now() - restart;
  }
  const auto milliseconds = [&state](Clock::duration total) {
    return std::chrono::duration<double, std::milli>(total).count() /
           static_cast<double>(state.iterations());
  };
  state.counters["save_ms"] = milliseconds(saving);
  state.counters["overwrite_ms"] = milliseconds(overwriting);
  state.counters["ratio"] =
      static_cast<double>(saving.count()) / static_cast<double>(overwriting.count());
}

void SaveBesideOverwrite(benchmark::State& state) {
  const auto lines = static_cast<size_t>(state.range(0));
  const Ledger entries = Ledger::Parse(SampleBytes(lines), Table());
  TimeBesideOverwrite(state, [&entries, lines] {
    return WriteLedgerFile(OutputFile(lines), entries) == SaveResult::Saved;
  });
}

// The floor of the saves timed here: a bare replace by rename beside the overwrite.
void ReplaceBesideOverwrite(benchmark::State& state) {
  const auto lines = static_cast<size_t>(state.range(0));
  TimeBesideOverwrite(
      state, [lines] { return ReplaceDurably(OutputFile(lines, "replace"), SampleBytes(lines)); });
}

// The save the user asks for: the document checks that no one else changed the file, keeps
// the old version as the backup, writes, and notes what it wrote.
void SaveDocumentBesideOverwrite(benchmark::State& state) {
  const auto lines = static_cast<size_t>(state.range(0));
  const std::filesystem::path file = OutputFile(lines, "document");
  WriteSample(file, SampleBytes(lines));
  LedgerDocument document;
  if (!document.Open(file, Table())) state.SkipWithError("not opened");
  TimeBesideOverwrite(
      state, [&document] { return document.Save({.backup = true}) == DocumentSave::Saved; });
}

void SaveSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Arg(4'000'000);
  // The first writes of a process take fresh pages from the system and run slower than the
  // rest: the median of several runs is the figure to compare.
  benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
  benchmark->ReportAggregatesOnly(true);
}
BENCHMARK(ReadLedger)->Apply(SaveSizes);
BENCHMARK(ReadBytesOnly)->Apply(SaveSizes);
BENCHMARK(SaveLedger)->Apply(SaveSizes);
BENCHMARK(OverwriteSameBytes)->Apply(SaveSizes);
BENCHMARK(SaveReorderedLedger)->Apply(SaveSizes);
BENCHMARK(SaveBesideOverwrite)->Apply(SaveSizes);
BENCHMARK(ReplaceBesideOverwrite)->Apply(SaveSizes);
BENCHMARK(SaveDocumentBesideOverwrite)->Apply(SaveSizes);

int RunMode(int argc, char** argv) {
  const std::string_view mode = argv[1];
  if (mode == "--make" && (argc == 3 || argc == 4)) {
    WriteSample(argv[2], MakeLedgerFile(argc == 4 ? std::strtoul(argv[3], nullptr, 10) : kLines,
                                        kCategories));
    return 0;
  }
  const unsigned long times = argc == 5 ? std::strtoul(argv[4], nullptr, 10) : 1;
  if (mode == "--overwrite" && (argc == 4 || argc == 5)) {
    const std::optional<std::string> bytes = ReadWholeFile(argv[2]);
    if (!bytes) return 1;
    for (unsigned long i = 0; i < times; ++i) {
      if (!OverwriteDurably(argv[3], *bytes)) return 1;
    }
    return 0;
  }
  if (mode == "--read" && argc == 3) return ReadLedgerFile(argv[2], Table()) ? 0 : 1;
  if (mode == "--write" && (argc == 4 || argc == 5)) {
    const std::optional<Ledger> entries = ReadLedgerFile(argv[2], Table());
    if (!entries) return 1;
    for (unsigned long i = 0; i < times; ++i) {
      if (WriteLedgerFile(argv[3], *entries) != SaveResult::Saved) return 1;
    }
    return 0;
  }
  std::fprintf(stderr,
               "usage: %s [--make FILE [LINES] | --read FILE | --write FILE OUT [TIMES] |"
               " --overwrite FILE OUT [TIMES]]\n",
               argv[0]);
  return 2;
}

}  // namespace
}  // namespace velmora::bench

int main(int argc, char** argv) {
  if (velmora::bench::AsksForAMode(argc, argv)) {
    return velmora::bench::RunMode(argc, argv);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
