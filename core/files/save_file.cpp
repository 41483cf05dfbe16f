#include "core/files/save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>

#include "core/files/deferred_release.h"
#include "core/files/line_file.h"
#include "core/files/save_temporary.h"

namespace velmora {
namespace {

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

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
std::optional<uint64_t> WriteAndFlush(int fd, const SaveFile::Content& content, bool cutToSize) {
  ByteSink sink(fd);
  content(sink);
  if (!sink.Finish()) return std::nullopt;
  if (cutToSize && ::ftruncate(fd, static_cast<off_t>(sink.size())) != 0) return std::nullopt;
  if (::fsync(fd) != 0) return std::nullopt;
  return sink.contentHash();
}

// Taken from the file as written and put in place, through its descriptor: not looked up
// again by its name, where another program may already have put something else.
void NoteFingerprint(int fd, uint64_t contentHash, std::optional<FileFingerprint>* written) {
  if (!written) return;
  const std::optional<FileStatus> status = StatusOf(fd);
  *written = status ? std::optional(FileFingerprint{*status, contentHash}) : std::nullopt;
}

bool IsReadOnly(const std::filesystem::path& file, const struct stat& status) {
  return (status.st_mode & 0222) == 0 || ::access(file.c_str(), W_OK) != 0;
}

// Makes a rename durable. The new file is already in place when this runs, so a failure here
// cannot be reported as "old file untouched" and is not treated as one.
void FlushFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

SaveResult SaveFile::Save(const std::filesystem::path& target, const Content& content,
                          const Options& options, std::optional<FileFingerprint>* written) {
  SaveFile save(target);
  if (!save.LookAtOldFile()) return SaveResult::Failed;
  if (save.existed_ && IsReadOnly(save.file_, save.old_)) return SaveResult::ReadOnly;
  save.RemoveLeftovers();
  int error = 0;
  std::optional<SaveTemporary> temporary =
      SaveTemporary::Create(save.folder_, save.file_.filename().native(), error);
  if (!temporary) {
    // A file that may be written, as the check above found; a new one cannot be made.
    if (!save.existed_ || error != EACCES) return SaveResult::Failed;
    // Not asked for a write in place that would fail at its backup.
    if (options.backup && !save.BackupCanBeMade()) return SaveResult::BackupFailed;
    if (!options.inPlace) return SaveResult::NeedsInPlaceWrite;
    if (options.backup && !save.KeepBackup()) return SaveResult::BackupFailed;
    return save.WriteInPlace(content, written) ? SaveResult::Saved : SaveResult::Failed;
  }
  const int fd = temporary->descriptor();
  if (save.existed_ && !KeepOwnerAndMode(fd, save.old_)) return SaveResult::Failed;
  const std::optional<uint64_t> hash = WriteAndFlush(fd, content, false);
  if (!hash) return SaveResult::Failed;
  if (options.beforeReplacing) {
    const std::optional<FileStatus> status = StatusOf(fd);
    if (status) options.beforeReplacing({*status, *hash});
  }
  if (options.backup && !save.KeepBackup()) return SaveResult::BackupFailed;
  const DeferredRelease replaced(save.file_);
  if (!temporary->RenameTo(save.file_)) return SaveResult::Failed;
  // After the rename, which gives the file a new change time.
  NoteFingerprint(fd, *hash, written);
  save.FlushFolders(options.backup);
  return SaveResult::Saved;
}

SaveFile::SaveFile(const std::filesystem::path& target)
    : file_(FollowLinks(target)), folder_(FolderOf(file_)), backup_(BackupPath(target)) {}

bool SaveFile::LookAtOldFile() {
  existed_ = ::stat(file_.c_str(), &old_) == 0;
  if (!existed_) return errno == ENOENT;
  // A folder, a FIFO or a device in the target's place is no file to replace.
  return S_ISREG(old_.st_mode);
}

// One look through the folder where the backup stands beside the file, as it usually does.
void SaveFile::RemoveLeftovers() const {
  const std::filesystem::path backupFolder = FolderOf(backup_);
  if (backupFolder == folder_) {
    SaveTemporary::RemoveLeftovers(folder_, {file_.filename(), backup_.filename()});
    return;
  }
  SaveTemporary::RemoveLeftovers(folder_, {file_.filename()});
  SaveTemporary::RemoveLeftovers(backupFolder, {backup_.filename()});
}

bool SaveFile::KeepBackup() {
  if (!existed_) return true;
  // A save killed after its backup and before its rename leaves the backup a second name of
  // the file itself. It holds the present content already, and a rename onto it would leave
  // the temporary name standing beside it: rename() does nothing when both names are of one
  // file.
  struct stat backup {};
  if (::stat(backup_.c_str(), &backup) == 0 && backup.st_dev == old_.st_dev &&
      backup.st_ino == old_.st_ino) {
    return true;
  }
  std::optional<SaveTemporary> link =
      SaveTemporary::Link(file_, FolderOf(backup_), backup_.filename().native());
  previousBackup_.emplace(backup_);
  if (link && link->RenameTo(backup_)) return true;
  const std::optional<std::string> bytes = ReadWholeFile(file_);
  return bytes && Save(backup_, [&bytes](ByteSink& sink) { sink.Append(*bytes); },
                       {.inPlace = true}) == SaveResult::Saved;
}

// The backup's folder may be written, or the backup itself, in place.
bool SaveFile::BackupCanBeMade() const {
  if (::access(FolderOf(backup_).c_str(), W_OK | X_OK) == 0) return true;
  struct stat backup {};
  return ::stat(backup_.c_str(), &backup) == 0 && S_ISREG(backup.st_mode) &&
         !IsReadOnly(backup_, backup);
}

bool SaveFile::WriteInPlace(const Content& content, std::optional<FileFingerprint>* written) const {
  const int fd = ::open(file_.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return false;
  struct stat status {};
  std::optional<uint64_t> hash;
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) hash = WriteAndFlush(fd, content, true);
  if (hash) NoteFingerprint(fd, *hash, written);
  return ::close(fd) == 0 && hash;
}

void SaveFile::FlushFolders(bool backup) const {
  FlushFolder(folder_);
  // The backup stands beside the link the user chose, which may be in another folder.
  if (backup && FolderOf(backup_) != folder_) FlushFolder(FolderOf(backup_));
}

bool IsReadOnlyFile(const std::filesystem::path& file) {
  struct stat status {};
  return ::stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) && IsReadOnly(file, status);
}

std::filesystem::path BackupPath(const std::filesystem::path& file) {
  constexpr std::string_view kEnd = ".bak";
  const std::string name = file.filename();
  if (name.size() + kEnd.size() <= NAME_MAX) return file.parent_path() / (name + kEnd.data());
  const std::string mark = "~" + SaveTemporary::NameDigits(name) + std::string(kEnd);
  size_t kept = NAME_MAX - mark.size();
  // Not inside a character: a UTF-8 byte of the form 10xxxxxx continues one.
  while (kept > 0 && (static_cast<unsigned char>(name[kept]) & 0xc0) == 0x80) --kept;
  return file.parent_path() / (name.substr(0, kept) + mark);
}

}  // namespace velmora
