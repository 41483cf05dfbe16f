#include "core/document/journal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "core/files/content_hash.h"
#include "core/files/line_file.h"

namespace velmora {
namespace {

// Every byte of the fingerprint is one of its fields, so equal fingerprints keep equal bytes.
static_assert(std::is_trivially_copyable_v<FileFingerprint> &&
              std::has_unique_object_representations_v<FileFingerprint>);

JournalFault FaultOf(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return JournalFault::NoSpace;
    case ELOOP:
    case EISDIR:
    case ENXIO:
      return JournalFault::NotRegular;
    default:
      return JournalFault::Unwritable;
  }
}

// Whether the file at `file` holds the bytes that `content` names.
bool Holds(const std::filesystem::path& file, const FileFingerprint& content) {
  const std::optional<std::string> bytes = ReadWholeFile(file);
  if (!bytes || bytes->size() != content.status.size) return false;
  ContentHash hash;
  hash.Add(*bytes);
  return hash.Value() == content.contentHash;
}

// The last save whose file on disk is still what it wrote: the changes before it are in that
// file, the journal goes on from it.
void SkipCompletedSaves(JournalContent& content) {
  for (size_t at = content.changes.size(); at-- > 0;) {
    const JournalRecord& record = content.changes[at];
    if (record.kind != JournalKind::Saved) continue;
    const std::optional<FileFingerprint> written = ReadJournalFingerprint(record.disk);
    const std::filesystem::path file(record.path);
    if (!written || !Holds(file, *written)) continue;
    content.base = file;
    content.baseDisk = written;
    content.changes.erase(content.changes.begin(),
                          content.changes.begin() + static_cast<std::ptrdiff_t>(at) + 1);
    return;
  }
}

}  // namespace

bool SameContent(const FileFingerprint& a, const FileFingerprint& b) {
  return a.status.size == b.status.size && a.contentHash == b.contentHash;
}

bool JournalContent::HasChanges() const {
  return std::any_of(changes.begin(), changes.end(),
                     [](const JournalRecord& record) { return record.kind != JournalKind::Saved; });
}

std::string JournalFingerprint(const FileFingerprint& fingerprint) {
  std::string bytes(sizeof fingerprint, '\0');
  std::memcpy(bytes.data(), &fingerprint, sizeof fingerprint);
  return bytes;
}

std::optional<FileFingerprint> ReadJournalFingerprint(const std::string& bytes) {
  FileFingerprint fingerprint;
  if (bytes.size() != sizeof fingerprint) return std::nullopt;
  std::memcpy(&fingerprint, bytes.data(), sizeof fingerprint);
  return fingerprint;
}

JournalContent ReadJournal(const std::filesystem::path& file) {
  JournalContent content;
  const std::optional<std::string> bytes = ReadWholeFile(file);
  if (!bytes) return content;
  std::string_view rest = *bytes;
  std::optional<DecodedRecord> first = DecodeJournalRecord(rest);
  if (!first || first->record.kind != JournalKind::Base) {
    content.damaged = !rest.empty();
    return content;
  }
  content.base = std::filesystem::path(first->record.path);
  content.baseDisk = ReadJournalFingerprint(first->record.disk);
  std::optional<uint64_t> number = first->record.number;
  rest.remove_prefix(first->size);
  while (std::optional<DecodedRecord> next = DecodeJournalRecord(rest)) {
    if (next->record.kind == JournalKind::Base) break;
    // A journal of an earlier version numbers none of its records; this one numbers them all.
    if (number.has_value() != next->record.number.has_value()) break;
    if (number) {
      if (*next->record.number != *number + 1) break;
      number = next->record.number;
    }
    content.changes.push_back(std::move(next->record));
    rest.remove_prefix(next->size);
  }
  SkipCompletedSaves(content);
  return content;
}

JournalClaim Journal::Claim(std::filesystem::path file) {
  JournalClaim claim;
  // Without waiting for a reader of a FIFO, and without following a link to whatever it
  // points at.
  const int fd =
      ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (fd < 0) {
    claim.fault = FaultOf(errno);
    return claim;
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    claim.fault = JournalFault::NotRegular;
    return claim;
  }
  // The lock goes with the process, also when it is killed.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    claim.heldByAnotherCopy = errno == EWOULDBLOCK;
    if (!claim.heldByAnotherCopy) claim.fault = JournalFault::Unwritable;
    return claim;
  }
  const off_t end = ::lseek(fd, 0, SEEK_END);
  if (end < 0) {
    ::close(fd);
    claim.fault = JournalFault::Unwritable;
    return claim;
  }
  claim.journal.reset(new Journal(std::move(file), fd));
  claim.journal->size_ = static_cast<size_t>(end);
  return claim;
}

void Journal::Fail(int error) {
  if (!fault_) fault_ = FaultOf(error);
}

void Journal::Clear() {
  if (::ftruncate(fd_, 0) != 0 || ::lseek(fd_, 0, SEEK_SET) < 0) {
    Fail(errno);
    return;
  }
  size_ = 0;
  next_ = 0;
  fault_.reset();
  unsynced_ = true;
}

Journal::~Journal() {
  Sync();
  ::close(fd_);
}

void Journal::Append(JournalRecord record) {
  record.number = next_++;
  const std::string bytes = EncodeJournalRecord(record);
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      Fail(written < 0 ? errno : ENOSPC);
      // A record cut short is cut off, so that the next one starts where a reader looks;
      // where even that fails, the part written still ends every later record as damage.
      if (::ftruncate(fd_, static_cast<off_t>(size_)) == 0) {
        ::lseek(fd_, static_cast<off_t>(size_), SEEK_SET);
      }
      return;
    }
    done += static_cast<size_t>(written);
  }
  size_ += bytes.size();
  unsynced_ = true;
}

void Journal::Sync() {
  if (!unsynced_) return;
  ::fdatasync(fd_);
  unsynced_ = false;
}

}  // namespace velmora
