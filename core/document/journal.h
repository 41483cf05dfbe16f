#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/document/journal_record.h"
#include "core/files/file_fingerprint.h"

namespace velmora {

// What a journal file holds: the file its changes start from, what that file was then, and
// the changes, up to the first record that is cut short, damaged or out of its number; that
// record and everything after it is ignored. Changes that a save the file on disk shows
// completed are left out: the file holds them already.
struct JournalContent {
  std::filesystem::path base;
  // What the file at `base` was when the changes started; nothing for a file this ledger had
  // not read or written, and in a journal of an earlier version.
  std::optional<FileFingerprint> baseDisk;
  std::vector<JournalRecord> changes;
  // The file holds bytes but not one whole base record: a journal to keep aside, not to empty.
  bool damaged = false;

  bool HasChanges() const;
};

// Nothing to recover when the file is missing, empty or does not start with a base record.
JournalContent ReadJournal(const std::filesystem::path& file);

// The fingerprint as a journal keeps it: the bytes it holds, so that whatever a fingerprint
// tells of its file is kept. One of another layout (a journal of another version) does not
// read back, and its file then counts as changed, whose changes are replayed by what they name.
std::string JournalFingerprint(const FileFingerprint& fingerprint);
// Whether two fingerprints name the same bytes, whichever file holds them and whenever it
// was written.
bool SameContent(const FileFingerprint& a, const FileFingerprint& b);
std::optional<FileFingerprint> ReadJournalFingerprint(const std::string& bytes);

// Why the journal does not keep the changes.
enum class JournalFault {
  NoSpace,     // the disk or the quota is full
  NotRegular,  // a folder, a FIFO, a device or a link stands at the journal's name
  Unwritable,  // any other failure to open or write it
};

class Journal;

// The outcome of claiming a journal file: the journal, or why there is none.
struct JournalClaim {
  std::unique_ptr<Journal> journal;
  bool heldByAnotherCopy = false;
  std::optional<JournalFault> fault;
};

// The journal of the changes not yet saved, appended to as they happen. Each record goes to
// the file with one write as soon as it is appended, so that it survives the program being
// killed; Sync makes it survive a power loss as well. A write that fails is not retried: its
// record's number is used up, so that nothing after it is replayed, and fault() tells it until
// the journal is next emptied.
class Journal {
 public:
  // The journal file for this run alone, held by a lock as long as the journal lives. Nothing
  // when another running copy of the program holds it, or when it cannot be opened or is no
  // regular file; the open never waits, not even on a FIFO. What the file holds is kept.
  static JournalClaim Claim(std::filesystem::path file);
  ~Journal();
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  const std::filesystem::path& file() const { return file_; }
  bool empty() const { return size_ == 0; }
  // Numbers the record as the next one and writes it.
  void Append(JournalRecord record);
  // Nothing to recover: the file is emptied and the numbering starts again.
  void Clear();
  // Flushes what was appended since the last Sync to the disk.
  void Sync();
  bool NeedsSync() const { return unsynced_; }
  // The first failure since the journal was last emptied.
  std::optional<JournalFault> fault() const { return fault_; }

 private:
  Journal(std::filesystem::path file, int fd) : file_(std::move(file)), fd_(fd) {}
  void Fail(int error);

  std::filesystem::path file_;
  int fd_ = -1;
  size_t size_ = 0;
  uint64_t next_ = 0;
  bool unsynced_ = false;
  std::optional<JournalFault> fault_;
};

}  // namespace velmora
