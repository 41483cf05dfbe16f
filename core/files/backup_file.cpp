#include "core/files/backup_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <random>
#include <string>

#include "core/files/atomic_file.h"
#include "core/files/line_file.h"

namespace velmora {
namespace {

// A fresh name beside the backup for the new link, so that the old backup stays whole until
// the rename puts the new one in its place.
bool LinkUnderFreshName(const std::filesystem::path& file, const std::filesystem::path& backup,
                        std::filesystem::path& linked) {
  std::random_device random;
  for (int attempt = 0; attempt < 16; ++attempt) {
    linked = backup;
    linked += "." + std::to_string(random()) + ".tmp";
    if (::linkat(AT_FDCWD, file.c_str(), AT_FDCWD, linked.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

bool LinkBackup(const std::filesystem::path& file, const std::filesystem::path& backup) {
  std::filesystem::path linked;
  if (!LinkUnderFreshName(file, backup, linked)) return false;
  if (::rename(linked.c_str(), backup.c_str()) != 0) {
    ::unlink(linked.c_str());
    return false;
  }
  return true;
}

bool CopyBackup(const std::filesystem::path& file, const std::filesystem::path& backup) {
  const std::optional<std::string> bytes = ReadWholeFile(file);
  return bytes && WriteFileAtomically(backup, *bytes);
}

}  // namespace

std::filesystem::path BackupPath(const std::filesystem::path& file) {
  std::filesystem::path backup = file;
  backup += ".bak";
  return backup;
}

BackupOutcome KeepBackup(const std::filesystem::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) {
    return errno == ENOENT ? BackupOutcome::NothingToKeep : BackupOutcome::Failed;
  }
  // A folder or a device standing at the path holds no ledger to keep.
  if (!S_ISREG(status.st_mode)) return BackupOutcome::NothingToKeep;
  const std::filesystem::path backup = BackupPath(file);
  if (LinkBackup(file, backup) || CopyBackup(file, backup)) return BackupOutcome::Kept;
  return BackupOutcome::Failed;
}

}  // namespace velmora
