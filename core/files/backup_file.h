#pragma once

#include <filesystem>
#include <optional>

#include "core/files/deferred_release.h"

namespace velmora {

// Where the previous version of `file` is kept: beside it, its name followed by ".bak".
std::filesystem::path BackupPath(const std::filesystem::path& file);

enum class BackupOutcome {
  Kept,           // the backup now holds the file's present content
  NothingToKeep,  // no file stands at the path yet
  Failed,         // the backup could not be made; the old backup, if any, is whole
};

// Keeps the present content of `file` as its backup, replacing the old backup in one rename.
// The backup is a second name for the same file where the file system allows it, so that a
// large ledger is not copied; the writers of the program replace a file instead of changing it
// in place, so the backup keeps the old content when the ledger is written next. Elsewhere the
// content is copied. A link at `file` is followed: the backup holds what it points to.
//
// The backup it replaces is held in `previousBackup` and let go of when that ends: a save
// that ends it after its last flush keeps the freeing of the old backup out of the flush it
// waits for, which would otherwise take twice as long.
BackupOutcome KeepBackup(const std::filesystem::path& file,
                         std::optional<DeferredRelease>& previousBackup);

}  // namespace velmora
