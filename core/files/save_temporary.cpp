#include "core/files/save_temporary.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <utility>

#include "core/files/content_hash.h"

namespace velmora {
namespace {

constexpr std::string_view kLead = ".~velmora.";
constexpr std::string_view kEnd = ".tmp";
constexpr size_t kHexDigits = 16;

std::string Hex(uint64_t value) {
  std::string digits(kHexDigits, '0');
  for (size_t i = kHexDigits; i-- > 0; value >>= 4) digits[i] = "0123456789abcdef"[value & 15];
  return digits;
}

std::string Prefix(std::string_view targetName) {
  return std::string(kLead) + SaveTemporary::NameDigits(targetName) + '.';
}

bool IsHex(std::string_view text) {
  return text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

bool IsLeftoverName(std::string_view entry, std::string_view prefix) {
  if (entry.size() != prefix.size() + kHexDigits + kEnd.size()) return false;
  if (!entry.starts_with(prefix) || !entry.ends_with(kEnd)) return false;
  return IsHex(entry.substr(prefix.size(), kHexDigits));
}

uint64_t RandomNumber() {
  uint64_t value = 0;
  if (::getrandom(&value, sizeof value, 0) != sizeof value) {
    value = static_cast<uint64_t>(::getpid()) << 32 ^ static_cast<uint64_t>(::time(nullptr));
  }
  return value;
}

// A file without a name in `folder`; -1 where the file system has none (errno says why).
int OpenUnnamed(const std::filesystem::path& folder) {
  // Without the links of /proc the file could not be given a name after it is written.
  static const bool namable = ::access("/proc/self/fd", X_OK) == 0;
  if (!namable) {
    errno = EOPNOTSUPP;
    return -1;
  }
  return ::open(folder.c_str(), O_RDWR | O_TMPFILE | O_CLOEXEC, 0666);
}

// The descriptor itself where the system allows it (the superuser, and since Linux 6.10 the
// process that opened the file), else its link in /proc, which costs a lookup more.
bool LinkDescriptor(int fd, const std::filesystem::path& path) {
  if (::linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0) return true;
  if (errno == EEXIST) return false;
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

// Whether the file open at `fd` still stands at `path`.
bool StillNamed(int fd, const std::filesystem::path& path) {
  struct stat opened {};
  struct stat named {};
  return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// The errors with which a file system says it makes no files without a name.
bool HasNoUnnamedFiles(int error) {
  return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

}  // namespace

// The hash of the files' content, fixed from one run and one build to the next, so that the
// names of one target stay the same.
std::string SaveTemporary::NameDigits(std::string_view targetName) {
  ContentHash nameHash;
  nameHash.Add(targetName);
  return Hex(nameHash.Value());
}

std::optional<SaveTemporary> SaveTemporary::Create(const std::filesystem::path& folder,
                                                   std::string_view targetName, int& error) {
  const std::string prefix = Prefix(targetName);
  const int unnamed = OpenUnnamed(folder);
  if (unnamed >= 0) {
    // Locked before it gets a name, so that no save that cleans up takes it for a leftover.
    ::flock(unnamed, LOCK_EX | LOCK_NB);
    return SaveTemporary(unnamed, folder, prefix, false);
  }
  error = errno;
  if (!HasNoUnnamedFiles(error)) return std::nullopt;
  // A clash with an existing name is all but impossible; a few tries make it impossible.
  for (int attempt = 0; attempt < 8; ++attempt) {
    std::filesystem::path path = folder / (prefix + Hex(RandomNumber()) + std::string(kEnd));
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) {
      error = errno;
      if (error == EEXIST) continue;
      return std::nullopt;
    }
    // A save that cleans up could just have found the new file unlocked: it holds the lock
    // while it removes the file, or has removed it already when the lock is had.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !StillNamed(fd, path)) {
      ::close(fd);
      error = EEXIST;
      continue;
    }
    SaveTemporary temporary(fd, folder, prefix, true);
    temporary.path_ = std::move(path);
    return temporary;
  }
  return std::nullopt;
}

std::optional<SaveTemporary> SaveTemporary::Link(const std::filesystem::path& file,
                                                 const std::filesystem::path& folder,
                                                 std::string_view targetName) {
  const std::string prefix = Prefix(targetName);
  for (int attempt = 0; attempt < 8; ++attempt) {
    std::filesystem::path path = folder / (prefix + Hex(RandomNumber()) + std::string(kEnd));
    if (::linkat(AT_FDCWD, file.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) != 0) {
      if (errno == EEXIST) continue;
      return std::nullopt;
    }
    // Locked as soon as it can be, so that a save that cleans up leaves it; one that came
    // first only takes away a second name of a file that stands at its own name as well.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd >= 0) ::flock(fd, LOCK_EX | LOCK_NB);
    SaveTemporary temporary(fd, folder, prefix, true);
    temporary.path_ = std::move(path);
    return temporary;
  }
  return std::nullopt;
}

void SaveTemporary::RemoveLeftovers(const std::filesystem::path& folder,
                                    const std::vector<std::string>& targetNames) {
  std::vector<std::string> prefixes;
  for (const std::string& name : targetNames) prefixes.push_back(Prefix(name));
  const auto isLeftover = [&prefixes](std::string_view entry) {
    return std::any_of(prefixes.begin(), prefixes.end(), [entry](const std::string& prefix) {
      return IsLeftoverName(entry, prefix);
    });
  };
  DIR* const listing = ::opendir(folder.c_str());
  if (listing == nullptr) return;
  const int folderFd = ::dirfd(listing);
  while (const dirent* entry = ::readdir(listing)) {
    if (!isLeftover(entry->d_name)) continue;
    const int fd =
        ::openat(folderFd, entry->d_name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;
    struct stat status {};
    // The lock tells a file that a running save still holds from one left by a killed save.
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      ::unlinkat(folderFd, entry->d_name, 0);
    }
    ::close(fd);
  }
  ::closedir(listing);
}

SaveTemporary::SaveTemporary(SaveTemporary&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      folder_(std::move(other.folder_)),
      prefix_(std::move(other.prefix_)),
      path_(std::move(other.path_)),
      named_(std::exchange(other.named_, false)) {}

SaveTemporary::~SaveTemporary() {
  if (fd_ >= 0) ::close(fd_);
  if (named_) ::unlink(path_.c_str());
}

bool SaveTemporary::GiveName() {
  for (int attempt = 0; attempt < 8; ++attempt) {
    std::filesystem::path path = folder_ / (prefix_ + Hex(RandomNumber()) + std::string(kEnd));
    if (LinkDescriptor(fd_, path)) {
      path_ = std::move(path);
      named_ = true;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

bool SaveTemporary::RenameTo(const std::filesystem::path& target) {
  if (!named_ && !GiveName()) return false;
  // Renamed while still locked, so that no other save takes it for a leftover meanwhile.
  if (::rename(path_.c_str(), target.c_str()) != 0) return false;
  named_ = false;
  return true;
}

}  // namespace velmora
