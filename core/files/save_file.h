#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/files/byte_sink.h"
#include "core/files/deferred_release.h"
#include "core/files/file_fingerprint.h"

namespace velmora {

enum class SaveResult {
  Saved,
  // No temporary file can be made in the file's folder, and the file may only be written in
  // place, which Options::inPlace did not allow; nothing written.
  NeedsInPlaceWrite,
  ReadOnly,      // the file is there but made read-only; nothing written
  BackupFailed,  // the old content could not be kept; nothing written
  Failed,        // the file could not be written; the old one is whole
};

// Writes a file so that a crash at any moment leaves either the old content or the new one
// whole under its name, in the steps that Save takes one after the other:
//   1. the target: a symbolic link is followed, so the file it points to gets the content and
//      the link stays; a folder, a FIFO or a device in its place is refused, and so is a file
//      made read-only, which a rename would otherwise replace all the same;
//   2. the temporary files that killed saves of the file and of its backup left are removed;
//   3. a temporary file in the file's folder, without a name where the file system allows it,
//      with the old file's permissions (without set-user-ID and set-group-ID) and, for the
//      superuser, its owner and group; a new file gets the permissions the umask gives;
//   4. the content written to it, and flushed to the disk (fsync); the caller is told what it
//      holds, to note it where a crash from now on will find it;
//   5. when asked, the old file kept as the backup: a second name for it (a hard link, so that
//      a large ledger is not copied) renamed over the old backup, or a copy where the file
//      system has no hard links;
//   6. the temporary file renamed over the file;
//   7. the flush of the folder, which makes the renames durable.
// A failure before step 6 leaves the old file, and its backup, whole, and no temporary file.
//
// Where no temporary file may be made in the folder but the file itself may be written, the
// file can only be written in place: the content over the old bytes, the rest cut off, then
// flushed. A crash on the way leaves the new bytes up to where it came, followed by what is
// left of the old ones, so the caller must allow it.
class SaveFile {
 public:
  using Content = std::function<void(ByteSink&)>;

  struct Options {
    bool backup = false;   // keep the old content at BackupPath(target)
    bool inPlace = false;  // write in place where that is the only way
    // Runs once the new content is durable, just before the backup and the rename, with the
    // fingerprint of that content (and of the temporary file that holds it); not for a write
    // in place, whose content is not there before it is written.
    std::function<void(const FileFingerprint&)> beforeReplacing = {};
  };

  // `written`, when given, gets the fingerprint of the new file, taken from the bytes as they
  // were written and from the file as it was put in place.
  static SaveResult Save(const std::filesystem::path& target, const Content& content,
                         const Options& options, std::optional<FileFingerprint>* written = nullptr);

 private:
  explicit SaveFile(const std::filesystem::path& target);

  bool LookAtOldFile();
  void RemoveLeftovers() const;
  bool BackupCanBeMade() const;
  bool KeepBackup();
  bool WriteInPlace(const Content& content, std::optional<FileFingerprint>* written) const;
  void FlushFolders(bool backup) const;

  std::filesystem::path file_;  // the target, links followed
  std::filesystem::path folder_;
  std::filesystem::path backup_;  // beside the target's own name
  bool existed_ = false;
  struct stat old_ {};
  std::optional<DeferredRelease> previousBackup_;
};

// Whether a file stands at `file` (after links) that may not be written: its permissions let no
// one write it, which stops the superuser too, or do not let this process write it.
bool IsReadOnlyFile(const std::filesystem::path& file);

// Where the old content of `file` is kept: its name with ".bak" added. A name too long for that
// (a file system allows 255 bytes) gives a shortened name of its own form, 255 bytes at most:
// the name's first bytes, cut after a whole UTF-8 character, then "~", the 16 hex digits that
// name the whole name in temporary names, and ".bak".
std::filesystem::path BackupPath(const std::filesystem::path& file);

}  // namespace velmora
