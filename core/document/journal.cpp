/*
 * Keeps a journal of changes on disk: a base record naming a path, then one record per change.
 * ReadJournal recovers the leading run of whole records and its length in bytes. Claim opens and
 * locks the file for writing, KeepFirst cuts it to a given length, and Append and Sync then extend
 * it and push it to disk. A negative fd_ means the journal was given up, and the writing methods
 * then do nothing.
 */
#include "core/document/journal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

#include "core/files/line_file.h"

namespace velmora {

JournalContent ReadJournal(const std::filesystem::path& file) {
  JournalContent content;
  const std::optional<std::string> bytes = ReadWholeFile(file);
  if (!bytes) return content;
  std::string_view rest = *bytes;
  std::optional<DecodedRecord> first = DecodeJournalRecord(rest);
  if (!first || first->record.kind != JournalKind::Base) return content;
  content.base = std::filesystem::path(first->record.path);
  rest.remove_prefix(first->size);
  size_t whole = first->size;
  // Ends at the first bytes that do not decode or at a second base record; wholeBytes counts only
  // what was accepted before that.
  while (std::optional<DecodedRecord> next = DecodeJournalRecord(rest)) {
    if (next->record.kind == JournalKind::Base) break;
    content.changes.push_back(std::move(next->record));
    rest.remove_prefix(next->size);
    whole += next->size;
  }
  content.wholeBytes = whole;
  return content;
}

std::unique_ptr<Journal> Journal::Claim(std::filesystem::path file) {
  // Opened without truncation, since the file may hold earlier records or belong to another
  // process until the lock is won.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return nullptr;
  // The lock goes with the process, also when it is killed.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return nullptr;
  }
  const off_t end = ::lseek(fd, 0, SEEK_END);
  if (end < 0) {
    ::close(fd);
    return nullptr;
  }
  std::unique_ptr<Journal> journal(new Journal(std::move(file), fd));
  journal->size_ = static_cast<size_t>(end);
  return journal;
}

// Unlinks before closing, because closing releases the lock and another process could then claim
// the file just before it is removed.
void Journal::GiveUp() {
  ::unlink(file_.c_str());
  ::close(fd_);
  fd_ = -1;
}

void Journal::KeepFirst(size_t bytes) {
  if (fd_ < 0) return;
  // Truncating does not move the write position, so without the seek the next record would land
  // beyond the end and leave a gap of zero bytes.
  if (::ftruncate(fd_, static_cast<off_t>(bytes)) != 0 ||
      ::lseek(fd_, static_cast<off_t>(bytes), SEEK_SET) < 0) {
    GiveUp();
    return;
  }
  size_ = bytes;
  unsynced_ = true;
}

// Leaves the file in place; only GiveUp removes it.
Journal::~Journal() {
  if (fd_ < 0) return;
  Sync();
  ::close(fd_);
}

void Journal::Append(const JournalRecord& record) {
  if (fd_ < 0) return;
  const std::string bytes = EncodeJournalRecord(record);
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A record cut short would end every later one too; go on from what was whole.
      KeepFirst(size_);
      return;
    }
    done += static_cast<size_t>(written);
  }
  // Counted only when the record is complete: if writing fails after 30 of 50 bytes at size 200,
  // size_ is still 200 and the file is cut back to that.
  size_ += bytes.size();
  unsynced_ = true;
}

void Journal::Sync() {
  if (fd_ < 0 || !unsynced_) return;
  ::fdatasync(fd_);
  unsynced_ = false;
}

}  // namespace velmora
