#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/document/journal_record.h"

namespace velmora {

// What a journal file holds: the file its changes start from and the changes, up to the
// first record that is cut short or damaged; that record and everything after it is ignored.
struct JournalContent {
  std::filesystem::path base;
  std::vector<JournalRecord> changes;
  size_t wholeBytes = 0;  // the length of the records read

  bool HasChanges() const { return !changes.empty(); }
};

// Nothing to recover when the file is missing, empty or does not start with a base record.
JournalContent ReadJournal(const std::filesystem::path& file);

// The journal of the changes not yet saved, appended to as they happen. Each record goes to
// the file with one write as soon as it is appended, so that it survives the program being
// killed; Sync makes it survive a power loss as well. A journal that cannot be written is not
// kept: the ledger works on without it.
class Journal {
 public:
  // The journal file for this run alone: nothing when another running copy of the program
  // holds it, or when it cannot be opened. What the file holds is kept; records are appended
  // after it.
  static std::unique_ptr<Journal> Claim(std::filesystem::path file);
  ~Journal();
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  // Keeps the first `bytes` of the file (the records a recovery replayed) and drops the rest.
  void KeepFirst(size_t bytes);
  bool empty() const { return size_ == 0; }
  void Append(const JournalRecord& record);
  // Nothing to recover: the file is emptied.
  void Clear() { KeepFirst(0); }
  // Flushes what was appended since the last Sync to the disk.
  void Sync();
  bool NeedsSync() const { return unsynced_; }

 private:
  Journal(std::filesystem::path file, int fd) : file_(std::move(file)), fd_(fd) {}
  // A journal that cannot be written is given up; its stale records must not be offered
  // again at the next start.
  void GiveUp();

  std::filesystem::path file_;
  int fd_ = -1;
  size_t size_ = 0;
  bool unsynced_ = false;
};

}  // namespace velmora
