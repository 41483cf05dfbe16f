#include "core/files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

#include "core/files/deferred_release.h"
#include "core/files/save_temporary.h"

namespace velmora {
namespace {

// The file a path names once symbolic links are followed; a link to a file that does not
// exist yet names that file. A loop of links is left to fail when the file is looked at.
std::filesystem::path FollowLinks(std::filesystem::path path) {
  constexpr int kMostLinks = 40;  // as many as the system follows itself
  for (int link = 0; link < kMostLinks; ++link) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) break;
    const std::filesystem::path next = std::filesystem::read_symlink(path, error);
    if (error) break;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return path;
}

// The replacement of an existing file gets its permissions, except those that would let it
// run with another user's rights, and for the superuser also its owner and group, so that a
// save by root does not take the ledger away from its user. Others keep its group where
// they belong to it; where they do not, the file gets their own group, as a new file would.
bool KeepOwnerAndMode(int fd, const struct stat& old) {
  const bool superuser = ::geteuid() == 0;
  const uid_t owner = superuser ? old.st_uid : static_cast<uid_t>(-1);
  if (::fchown(fd, owner, old.st_gid) != 0 && superuser) return false;
  return ::fchmod(fd, old.st_mode & 01777) == 0;
}

// The hash of the content written; nothing when it could not be written and flushed.
std::optional<uint64_t> WriteAndSync(int fd, const std::function<void(ByteSink&)>& writeContent,
                                     bool cutToSize) {
  ByteSink sink(fd);
  writeContent(sink);
  if (!sink.Finish()) return std::nullopt;
  if (cutToSize && ::ftruncate(fd, static_cast<off_t>(sink.size())) != 0) return std::nullopt;
  if (::fsync(fd) != 0) return std::nullopt;
  return sink.contentHash();
}

// Taken from the file as written and put in place, through its descriptor: not looked up
// again by its name, where another program may already have put something else.
std::optional<FileFingerprint> FingerprintOf(int fd, uint64_t contentHash) {
  const std::optional<FileStatus> status = StatusOf(fd);
  if (!status) return std::nullopt;
  return FileFingerprint{*status, contentHash};
}

// For a file whose folder may not be written: the content over the old bytes from the start,
// the rest cut off, then flushed. A crash on the way leaves the new bytes up to where it
// came, followed by what is left of the old ones.
bool WriteInPlace(const std::filesystem::path& file,
                  const std::function<void(ByteSink&)>& writeContent,
                  std::optional<FileFingerprint>* fingerprint) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return false;
  struct stat status {};
  std::optional<uint64_t> hash;
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
    hash = WriteAndSync(fd, writeContent, true);
  }
  if (hash && fingerprint) *fingerprint = FingerprintOf(fd, *hash);
  return ::close(fd) == 0 && hash;
}

// Makes the rename itself durable. The new file is already in place when this runs, so a
// failure here cannot be reported as "old file untouched" and is not treated as one.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& target,
                         const std::function<void(ByteSink&)>& writeContent,
                         const std::function<bool()>& beforeReplacing,
                         std::optional<FileFingerprint>* written) {
  const std::filesystem::path file = FollowLinks(target);
  const std::filesystem::path folder =
      file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  const std::string name = file.filename().string();
  struct stat old {};
  const bool existed = ::stat(file.c_str(), &old) == 0;
  if (!existed && errno != ENOENT) return false;
  // A folder, a FIFO or a device in the target's place is no file to replace.
  if (existed && !S_ISREG(old.st_mode)) return false;

  SaveTemporary::RemoveLeftovers(folder, name);
  int error = 0;
  std::optional<SaveTemporary> temporary = SaveTemporary::Create(folder, name, error);
  const auto ready = [&beforeReplacing] { return !beforeReplacing || beforeReplacing(); };
  if (!temporary) {
    return existed && error == EACCES && ready() && WriteInPlace(file, writeContent, written);
  }
  if (existed && !KeepOwnerAndMode(temporary->descriptor(), old)) return false;
  const std::optional<uint64_t> hash = WriteAndSync(temporary->descriptor(), writeContent, false);
  if (!hash) return false;
  // Known to `beforeReplacing` already: what the file will hold.
  if (written) *written = FingerprintOf(temporary->descriptor(), *hash);
  if (!ready()) return false;
  const DeferredRelease replaced(file);
  if (!temporary->RenameTo(file)) return false;
  // After the rename, which gives the file a new change time.
  if (written) *written = FingerprintOf(temporary->descriptor(), *hash);
  SyncFolder(folder);
  return true;
}

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view content) {
  return WriteFileAtomically(target, [content](ByteSink& sink) { sink.Append(content); });
}

}  // namespace velmora
