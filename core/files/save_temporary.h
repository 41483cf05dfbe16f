#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The temporary file a save writes before it renames it over its target, and the second name
// of the old file that becomes its backup. Both have a name of one form of the program's own,
// ".~velmora." then 16 hex digits naming the target's file name (the file's or the backup's),
// then 16 random hex digits and ".tmp", so that it fits in a folder whatever the length of the
// target's name, and so that a save can tell the temporary files of its own targets that a
// killed save left behind from every other file. While a save runs, it holds a lock on its
// temporary files, which ends with the process.
//
// Where the file system allows it, the file has no name while it is written and gets its
// temporary name only for the rename: a save killed before then leaves nothing behind, and
// the flush that makes the content durable has no new name in the folder to write as well.
class SaveTemporary {
 public:
  // Creates a new temporary file for `target` in `folder`, locked and open for writing and reading,
  // with the permissions the umask gives a new file. Nothing when it cannot be created; `error` is
  // then the cause.
  static std::optional<SaveTemporary> Create(const std::filesystem::path& folder,
                                             std::string_view targetName, int& error);

  // A second name for `file` (after links) in `folder`, under a temporary name for
  // `targetName`, to be renamed over it; nothing when no such link can be made.
  static std::optional<SaveTemporary> Link(const std::filesystem::path& file,
                                           const std::filesystem::path& folder,
                                           std::string_view targetName);

  // Removes the temporary files of the `targetNames` in `folder` that no save holds any more.
  static void RemoveLeftovers(const std::filesystem::path& folder,
                              const std::vector<std::string>& targetNames);

  // The 16 hex digits that name `targetName` in the names of its temporary files.
  static std::string NameDigits(std::string_view targetName);

  SaveTemporary(SaveTemporary&& other) noexcept;
  SaveTemporary& operator=(SaveTemporary&&) = delete;
  SaveTemporary(const SaveTemporary&) = delete;
  SaveTemporary& operator=(const SaveTemporary&) = delete;
  // Closes the file, and removes it unless it was renamed into place.
  ~SaveTemporary();

  int descriptor() const { return fd_; }
  // Renames the file to `target`; false when that fails.
  bool RenameTo(const std::filesystem::path& target);

 private:
  SaveTemporary(int fd, std::filesystem::path folder, std::string prefix, bool named)
      : fd_(fd), folder_(std::move(folder)), prefix_(std::move(prefix)), named_(named) {}
  // Links the file without a name into its folder under a temporary name.
  bool GiveName();

  int fd_ = -1;
  std::filesystem::path folder_;
  std::string prefix_;
  std::filesystem::path path_;
  bool named_ = false;  // path_ names the file, and is removed unless renamed into place
};

}  // namespace velmora
