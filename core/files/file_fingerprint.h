#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace velmora {

// Which file stands at a path and how it was last changed, as the file system tells it. A file
// put in another's place (a synchronising tool that writes a new file and renames it over the
// old one) is another file, whatever its size and times; a file written in place gets a new
// change time, which no program can set back, even when it sets back the modification time.
struct FileStatus {
  uint64_t device = 0;
  uint64_t inode = 0;
  uint64_t size = 0;
  int64_t modifiedNanoseconds = 0;
  int64_t changedNanoseconds = 0;

  friend bool operator==(const FileStatus&, const FileStatus&) = default;
};

// Nothing when nothing stands at `file`, after links, or it cannot be looked at.
std::optional<FileStatus> StatusAt(const std::filesystem::path& file);
// The same of the file open at `fd`.
std::optional<FileStatus> StatusOf(int fd);

// What a file was when it was read or written: its status then, and a hash of its whole
// content taken from the bytes as they were read or written. The status tells whether the
// file at the path is still that one, without reading it again; the hash tells whether a file
// read later holds the same content.
struct FileFingerprint {
  FileStatus status;
  uint64_t contentHash = 0;

  friend bool operator==(const FileFingerprint&, const FileFingerprint&) = default;
};

}  // namespace velmora
