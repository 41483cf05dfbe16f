#pragma once

#include <cstddef>
#include <filesystem>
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
  // Keeps the first `keepBytes` of the file (the records a recovery replayed) and drops the
  // rest, or creates the file empty.
  Journal(std::filesystem::path file, size_t keepBytes);
  ~Journal();
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  bool empty() const { return size_ == 0; }
  void Append(const JournalRecord& record);
  // Nothing to recover: the file is emptied.
  void Clear();
  // Flushes what was appended since the last Sync to the disk.
  void Sync();
  bool NeedsSync() const { return unsynced_; }

 private:
  std::filesystem::path file_;
  int fd_ = -1;
  size_t size_ = 0;
  bool unsynced_ = false;
};

}  // namespace velmora
