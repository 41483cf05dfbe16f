#include "core/files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace velmora {
namespace {

bool WriteAll(int fd, std::string_view content) {
  const char* cursor = content.data();
  size_t left = content.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, cursor, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    cursor += written;
    left -= static_cast<size_t>(written);
  }
  return true;
}

// mkstemp creates the file for its owner only; the replacement should carry the permissions
// the old file had, or those a newly created file would get.
bool SetPermissions(int fd, const std::filesystem::path& target) {
  struct stat existing {};
  if (::stat(target.c_str(), &existing) == 0) return ::fchmod(fd, existing.st_mode & 07777) == 0;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return ::fchmod(fd, 0666 & ~mask) == 0;
}

bool FillTemporary(int fd, const std::filesystem::path& target, std::string_view content) {
  return SetPermissions(fd, target) && WriteAll(fd, content) && ::fsync(fd) == 0;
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

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view content) {
  const std::filesystem::path folder =
      target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  std::string name = target.filename().string();
  name.insert(name.begin(), '.');
  name.append(".XXXXXX");
  std::string temporary = (folder / name).string();
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return false;
  const bool filled = FillTemporary(fd, target, content);
  const bool closed = ::close(fd) == 0;
  if (!filled || !closed || ::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

}  // namespace velmora
