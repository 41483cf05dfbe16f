// Stops a saving process after each system call of one save in turn, kills it there, and
// checks what a restart finds: the ledger is exactly the version before the save or the one
// after it, its backup exactly the version it held before or the ledger's old one, and what
// the start offers from the process's journal gives exactly the entries the process had: the
// recovery, when the journal offers one, or else the ledger on disk. Every
// point of the save is visited, not only random moments: the process is traced (ptrace), so
// that it stops as each system call returns, and the n-th run kills it at the n-th.
//
// The save is one change of each kind (an entry added, modified, deleted), with the backup on
// and off; after each kill the next save must leave nothing but the ledger and its backup in
// the folder. Prints for each change the points where the backup and the ledger turn new and
// the system call that had just returned at each point (a run's calls after the rename, those
// of the thread that lets the replaced file go, vary a little from run to run). Exits 0 when
// every check passed, 1 with the first fault found.
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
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

// Enough lines for a save to write its content in more than one piece.
constexpr int kLines = 20'000;

std::string Line(int i) {
  char line[64];
  std::snprintf(line, sizeof line, "2026/12/%02d,1%02d,entry%06d,%d", 1 + i * 30 / kLines, i % 20,
                i, i % 9000);
  return line;
}

std::string Lines(int from, int to) {
  std::string bytes;
  for (int i = from; i < to; ++i) bytes += Line(i) + "\r\n";
  return bytes;
}

struct Change {
  const char* name;
  std::function<void(LedgerDocument&)> make;
  std::string after;  // the ledger's bytes once the change is saved
};

const std::string kAdded = "2026/12/31,101,added,1";
const std::string kModified = "2026/12/01,101,modified,2";

// The ledger before the save is Lines(0, kLines); its backup before the save holds one line
// less, so that the three versions differ.
const Change kChanges[] = {
    {"add", [](LedgerDocument& document) { document.Add(kAdded, u""); },
     Lines(0, kLines) + kAdded + "\r\n"},
    {"modify", [](LedgerDocument& document) { document.Modify(0, kModified, u""); },
     kModified + "\r\n" + Lines(1, kLines)},
    {"delete", [](LedgerDocument& document) { document.Delete(0); }, Lines(1, kLines)},
};

struct Folder {
  fs::path path;
  fs::path ledger;
  fs::path backup;
  fs::path journal;
};

// Runs in the traced child: journals the change, stops until the tracer goes on, then saves
// once and ends.
[[noreturn]] void SaveOnce(LedgerDocument& document, const Folder& folder, const Change& change,
                           bool backup) {
  std::unique_ptr<Journal> journal = Journal::Claim(folder.journal).journal;
  if (!journal) _exit(4);
  document.AttachJournal(std::move(journal));
  change.make(document);
  if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(2);
  ::raise(SIGSTOP);
  const DocumentSave saved = document.Save({.backup = backup});
  _exit(saved == DocumentSave::Saved ? 0 : 3);
}

// The names of the calls a save makes, for the report; the others by their number.
std::string CallName(uint64_t call) {
  switch (call) {
#define VELMORA_CALL(name) \
  case SYS_##name:         \
    return #name;
    VELMORA_CALL(openat)
    VELMORA_CALL(close)
    VELMORA_CALL(read)
    VELMORA_CALL(write)
    VELMORA_CALL(fsync)
    VELMORA_CALL(fdatasync)
    VELMORA_CALL(lseek)
    VELMORA_CALL(sync_file_range)
    VELMORA_CALL(ftruncate)
    VELMORA_CALL(flock)
    VELMORA_CALL(fchown)
    VELMORA_CALL(fchmod)
    VELMORA_CALL(fstat)
    VELMORA_CALL(newfstatat)
    VELMORA_CALL(getdents64)
    VELMORA_CALL(linkat)
    VELMORA_CALL(unlinkat)
    VELMORA_CALL(rename)
    VELMORA_CALL(renameat2)
    VELMORA_CALL(getrandom)
    VELMORA_CALL(futex)
    VELMORA_CALL(clone3)
    VELMORA_CALL(mmap)
    VELMORA_CALL(munmap)
    VELMORA_CALL(mprotect)
    VELMORA_CALL(rt_sigprocmask)
    VELMORA_CALL(access)
#undef VELMORA_CALL
  }
  return "#" + std::to_string(call);
}

struct Stop {
  bool killed = false;  // false: the save ended by itself first, having saved
  uint64_t call = 0;    // the system call that had just returned
};

// Lets the child run its save and kills it as its `killAt`-th system call returns. Nothing
// when it could not be traced or ended otherwise than by saving.
std::optional<Stop> KillSaveAt(LedgerDocument& document, const Folder& folder, const Change& change,
                               bool backup, int killAt) {
  const pid_t child = ::fork();
  if (child < 0) return std::nullopt;
  if (child == 0) SaveOnce(document, folder, change, backup);
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) return std::nullopt;
  // The stops at system calls tell themselves from signals; the child dies with the harness.
  ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
  int returned = 0;
  uint64_t call = 0;
  bool inCall = false;
  int signal = 0;
  for (;;) {
    if (::ptrace(PTRACE_SYSCALL, child, nullptr, signal) != 0) return std::nullopt;
    signal = 0;
    if (::waitpid(child, &status, 0) != child) return std::nullopt;
    if (WIFEXITED(status)) {
      return WEXITSTATUS(status) == 0 ? std::optional(Stop{}) : std::nullopt;
    }
    if (WIFSIGNALED(status)) return std::nullopt;
    if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
      // A signal of the child's own is handed on to it.
      signal = WSTOPSIG(status);
      continue;
    }
    inCall = !inCall;
    if (inCall) {
      __ptrace_syscall_info info{};
      ::ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof info, &info);
      call = info.entry.nr;
      continue;
    }
    if (++returned < killAt) continue;
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return Stop{true, call};
  }
}

int Strays(const Folder& folder) {
  int strays = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder.path)) {
    const fs::path& path = entry.path();
    if (path != folder.ledger && path != folder.backup && path != folder.journal) ++strays;
  }
  return strays;
}

const char* Version(const std::optional<std::string>& bytes, const std::string& old,
                    const std::string& now) {
  if (bytes == old) return "old";
  if (bytes == now) return "new";
  return nullptr;
}

// Every point of one save; prints where the ledger and the backup turn new.
bool VisitEveryPoint(const Folder& folder, const Change& change, bool backup) {
  const std::string before = Lines(0, kLines);
  const std::string backupBefore = Lines(0, kLines - 1);
  const auto reset = [&] {
    std::error_code error;
    fs::remove(folder.journal, error);
    return WriteFileAtomically(folder.ledger, before) &&
           WriteFileAtomically(folder.backup, backupBefore);
  };
  LedgerDocument document;
  int ledgerNewFrom = 0;
  int backupNewFrom = 0;
  std::string calls;
  int recoveries = 0;
  int point = 1;
  for (;; ++point) {
    if (!reset() || !document.Open(folder.ledger, CategoryTable())) return false;
    const std::optional<Stop> stop = KillSaveAt(document, folder, change, backup, point);
    if (!stop) {
      std::printf("%s: the save could not be traced to system call %d\n", change.name, point);
      return false;
    }
    // Past the save's last system call: it ended by itself.
    if (!stop->killed) break;
    calls += " " + CallName(stop->call);
    const char* ledger = Version(ReadWholeFile(folder.ledger), before, change.after);
    const char* kept = Version(ReadWholeFile(folder.backup), backupBefore, before);
    if (!ledger || !kept ||
        (backup && std::string_view(ledger) == "new" && std::string_view(kept) == "old")) {
      std::printf("%s, backup %s: killed after system call %d, the ledger is %s, the backup %s\n",
                  change.name, backup ? "on" : "off", point, ledger ? ledger : "torn",
                  kept ? kept : "torn");
      return false;
    }
    // The start offers the journal's changes when it holds any the file does not.
    const JournalContent left = ReadJournal(folder.journal);
    std::string had = *ReadWholeFile(folder.ledger);
    if (left.HasChanges()) {
      ++recoveries;
      LedgerDocument recovered;
      recovered.Recover(left, CategoryTable());
      had.clear();
      recovered.ledger().ForEachFilePiece([&had](std::string_view piece) { had += piece; });
    }
    if (had != change.after) {
      std::printf("%s, backup %s: killed after system call %d, the %s gives %s entries\n",
                  change.name, backup ? "on" : "off", point,
                  left.HasChanges() ? "recovery" : "ledger", had == before ? "the old" : "other");
      return false;
    }
    if (!ledgerNewFrom && std::string_view(ledger) == "new") ledgerNewFrom = point;
    if (!backupNewFrom && std::string_view(kept) == "new") backupNewFrom = point;
    // The restart loads what is there and saves it again, which clears what the kill left.
    LedgerDocument restarted;
    if (!restarted.Open(folder.ledger, CategoryTable()) ||
        restarted.Save({.backup = backup}) != DocumentSave::Saved || Strays(folder) != 0) {
      std::printf("%s: the save after a kill at system call %d left files behind\n", change.name,
                  point);
      return false;
    }
  }
  std::printf("%s, backup %s: %d points; the ledger new from point %d", change.name,
              backup ? "on" : "off", point - 1, ledgerNewFrom);
  if (backup) std::printf(", the backup from point %d", backupNewFrom);
  std::printf("; the journal offered a recovery at %d points, which gave the new entries",
              recoveries);
  std::printf("\n  calls:%s\n", calls.c_str());
  return true;
}

int Run() {
  Folder folder;
  folder.path = fs::temp_directory_path() / ("velmora-calls-" + std::to_string(::getpid()));
  fs::create_directories(folder.path);
  folder.ledger = folder.path / "led.vlm";
  folder.backup = folder.path / "led.vlm.bak";
  folder.journal = folder.path / "vlm.journal";
  bool passed = true;
  for (const Change& change : kChanges) {
    for (const bool backup : {true, false})
      passed = passed && VisitEveryPoint(folder, change, backup);
  }
  fs::remove_all(folder.path);
  return passed ? 0 : 1;
}

}  // namespace
}  // namespace velmora

int main() { return velmora::Run(); }
