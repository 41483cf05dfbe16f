#include "core/files/backup_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "core/files/atomic_file.h"
#include "core/files/deferred_release.h"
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

// The fresh names that a killed save left behind: the backup's name, a dot, the decimal number
// LinkUnderFreshName draws, ".tmp". Nothing of another form is touched.
bool IsLeftoverLinkName(std::string_view name, std::string_view backupName) {
  constexpr std::string_view kSuffix = ".tmp";
  if (name.size() <= backupName.size() + 1 + kSuffix.size()) return false;
  if (!name.starts_with(backupName) || name[backupName.size()] != '.') return false;
  if (!name.ends_with(kSuffix)) return false;
  const std::string_view number =
      name.substr(backupName.size() + 1, name.size() - backupName.size() - 1 - kSuffix.size());
  return std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void RemoveLeftoverLinks(const std::filesystem::path& backup) {
  const std::string backupName = backup.filename().string();
  std::error_code error;
  const std::filesystem::path folder =
      backup.has_parent_path() ? backup.parent_path() : std::filesystem::path(".");
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (IsLeftoverLinkName(entry.path().filename().string(), backupName)) {
      std::filesystem::remove(entry.path(), error);
    }
  }
}

bool LinkBackup(const std::filesystem::path& file, const std::filesystem::path& backup,
                std::optional<DeferredRelease>& previousBackup) {
  RemoveLeftoverLinks(backup);
  std::filesystem::path linked;
  if (!LinkUnderFreshName(file, backup, linked)) return false;
  previousBackup.emplace(backup);
  if (::rename(linked.c_str(), backup.c_str()) != 0) {
    ::unlink(linked.c_str());
    return false;
  }
  return true;
}

// A save killed after its backup and before its rename leaves the backup a second name of the
// file itself. It holds the present content already, and a rename onto it would leave the
// fresh name standing beside it: rename() does nothing when both names are of one file.
bool IsSecondName(const std::filesystem::path& backup, const struct stat& file) {
  struct stat status {};
  return ::stat(backup.c_str(), &status) == 0 && status.st_dev == file.st_dev &&
         status.st_ino == file.st_ino;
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

BackupOutcome KeepBackup(const std::filesystem::path& file,
                         std::optional<DeferredRelease>& previousBackup) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) {
    return errno == ENOENT ? BackupOutcome::NothingToKeep : BackupOutcome::Failed;
  }
  // A folder or a device standing at the path holds no ledger to keep.
  if (!S_ISREG(status.st_mode)) return BackupOutcome::NothingToKeep;
  const std::filesystem::path backup = BackupPath(file);
  if (IsSecondName(backup, status)) return BackupOutcome::Kept;
  if (LinkBackup(file, backup, previousBackup) || CopyBackup(file, backup)) {
    return BackupOutcome::Kept;
  }
  return BackupOutcome::Failed;
}

}  // namespace velmora
