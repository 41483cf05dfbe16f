// Kills a process in the middle of saving a ledger of 200,000 lines, 200 times at random
// moments, and checks after each kill that the ledger is whole, either the version before the
// save or the one after it, that its backup is a whole version too, and that the recovery from
// the process's journal gives the version it had in memory, no change applied twice.
//
// The saving process adds one entry and saves, again and again, each save with its backup;
// version k of the ledger is the base lines followed by the first k extra lines. After each kill
// the version on disk is saved once more, which must leave nothing but the ledger and its
// backup in the folder. Exits 0 when every check passed, 1 with the first fault found.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "core/categories/category_table.h"
#include "core/document/journal.h"
#include "core/document/ledger_document.h"
#include "core/files/atomic_file.h"
#include "core/files/line_file.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr int kBaseLines = 200'000;
constexpr int kKills = 200;

std::string BaseLedger() {
  std::string bytes;
  for (int i = 0; i < kBaseLines; ++i) {
    char line[64];
    std::snprintf(line, sizeof line, "2026/12/%02d,1%02d,base%06d,%d\r\n", 1 + i * 30 / kBaseLines,
                  i % 20, i, i % 9000);
    bytes += line;
  }
  return bytes;
}

// The last day of the month, so that each extra line goes after every base line.
std::string ExtraLine(size_t k) { return "2026/12/31,101,extra" + std::to_string(k) + ",1"; }

// The version k when `bytes` are the whole version k; nothing when they are torn or foreign.
std::optional<size_t> WholeVersion(std::string_view bytes, std::string_view base) {
  if (bytes.substr(0, base.size()) != base) return std::nullopt;
  std::string_view rest = bytes.substr(base.size());
  size_t k = 0;
  while (!rest.empty()) {
    const std::string expected = ExtraLine(k) + "\r\n";
    if (rest.substr(0, expected.size()) != expected) return std::nullopt;
    rest.remove_prefix(expected.size());
    ++k;
  }
  return k;
}

// Runs in the forked child, on the parent's copy of the document, which holds the ledger
// version now on disk: saves version after version until it is killed.
[[noreturn]] void SaveForever(LedgerDocument& document, size_t version, int ready,
                              const fs::path& journal) {
  std::unique_ptr<Journal> claimed = Journal::Claim(journal).journal;
  if (!claimed) _exit(4);
  document.AttachJournal(std::move(claimed));
  const char byte = 'r';
  if (::write(ready, &byte, 1) != 1) _exit(2);
  for (size_t k = version;; ++k) {
    document.Add(ExtraLine(k), u"");
    if (document.Save({.backup = true, .overwriteChangedFile = true}) != DocumentSave::Saved) {
      _exit(3);
    }
  }
}

// What stands in the folder besides the ledger and its backup: temporary files that a killed
// writer could not remove and the next save has not removed either.
int StrayCount(const fs::path& folder, const fs::path& ledger, const fs::path& journal) {
  int strays = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const fs::path& path = entry.path();
    if (path != ledger && path != fs::path(ledger.string() + ".bak") && path != journal) ++strays;
  }
  return strays;
}

int Run() {
  const fs::path folder =
      fs::temp_directory_path() / ("velmora-kill-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path ledger = folder / "led.vlm";
  const fs::path backup = folder / "led.vlm.bak";
  const fs::path journal = folder / "vlm.journal";
  const std::string base = BaseLedger();
  if (!WriteFileAtomically(ledger, base)) return 1;

  // The document is loaded once; each saving process starts from a copy of it, so that the
  // kills spend their time in saves, not in loads.
  LedgerDocument document;
  if (!document.Open(ledger, CategoryTable())) return 1;
  // How long one save takes here, so that the kills spread over whole saves.
  const auto started = std::chrono::steady_clock::now();
  if (document.Save({.backup = false}) != DocumentSave::Saved) return 1;
  const auto saveTime = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - started);
  const unsigned seed = std::random_device()();
  std::mt19937 random(seed);
  std::uniform_int_distribution<long> delay(0, 3 * saveTime.count());
  std::printf("seed %u, one save %lld us\n", seed, static_cast<long long>(saveTime.count()));

  size_t lastVersion = 0;
  int changedBetweenKills = 0;
  int killsThatLeftFiles = 0;
  int killsAfterASaveBeforeTheJournalWasEmptied = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    int ready[2];
    if (::pipe(ready) != 0) return 1;
    const pid_t child = ::fork();
    if (child < 0) return 1;
    if (child == 0) {
      ::close(ready[0]);
      SaveForever(document, lastVersion, ready[1], journal);
    }
    ::close(ready[1]);
    char byte = 0;
    if (::read(ready[0], &byte, 1) != 1) {
      std::printf("kill %d: the saving process did not start\n", kill);
      return 1;
    }
    ::close(ready[0]);
    ::usleep(static_cast<useconds_t>(delay(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFSIGNALED(status)) {
      std::printf("kill %d: the saving process ended by itself, status %d\n", kill, status);
      return 1;
    }
    const std::optional<std::string> file = ReadWholeFile(ledger);
    const std::optional<size_t> version = file ? WholeVersion(*file, base) : std::nullopt;
    if (!version || *version < lastVersion) {
      std::printf("kill %d: the ledger is torn or older than before\n", kill);
      return 1;
    }
    if (fs::exists(backup)) {
      const std::optional<std::string> kept = ReadWholeFile(backup);
      const std::optional<size_t> backupVersion = kept ? WholeVersion(*kept, base) : std::nullopt;
      if (!backupVersion || *backupVersion > *version) {
        std::printf("kill %d: the backup is torn\n", kill);
        return 1;
      }
    }
    // The journal holds what the process had not saved: the version on disk or the one after.
    const JournalContent left = ReadJournal(journal);
    if (!left.HasChanges() && fs::exists(journal) && fs::file_size(journal) > 0) {
      ++killsAfterASaveBeforeTheJournalWasEmptied;
    }
    LedgerDocument recovered;
    recovered.Recover(left, CategoryTable());
    std::string recoveredBytes;
    recovered.ledger().ForEachFilePiece([&](std::string_view piece) { recoveredBytes += piece; });
    const std::optional<size_t> recoveredVersion = WholeVersion(recoveredBytes, base);
    if (!left.base.empty() &&
        (!recoveredVersion || *recoveredVersion < *version || *recoveredVersion > *version + 1)) {
      std::printf("kill %d: the recovery gives no whole version next to version %zu\n", kill,
                  *version);
      return 1;
    }
    if (*version != lastVersion) ++changedBetweenKills;
    for (; lastVersion < *version; ++lastVersion) document.Add(ExtraLine(lastVersion), u"");
    if (StrayCount(folder, ledger, journal) != 0) ++killsThatLeftFiles;
    // The same version saved again, as the next save after a crash would: it cleans up.
    if (document.Save({.backup = true, .overwriteChangedFile = true}) != DocumentSave::Saved) {
      std::printf("kill %d: the save after the kill failed\n", kill);
      return 1;
    }
    if (StrayCount(folder, ledger, journal) != 0) {
      std::printf("kill %d: the save after the kill left a temporary file\n", kill);
      return 1;
    }
  }
  std::printf(
      "%d kills: the ledger, its backup and the recovery were whole each time; %d kills came "
      "after at least one save, the ledger at version %zu; %d kills left temporary files, which "
      "the next save removed; %d came after a save had replaced the file and before it emptied "
      "the journal, which then offered nothing\n",
      kKills, changedBetweenKills, lastVersion, killsThatLeftFiles,
      killsAfterASaveBeforeTheJournalWasEmptied);
  fs::remove_all(folder);
  return 0;
}

}  // namespace
}  // namespace velmora

int main() { return velmora::Run(); }
