#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace velmora {

// What a file was at one moment, cheap enough to take at every load and save of a large
// ledger: its size, its modification time and a hash of its first and last few kilobytes.
// A writer that keeps size and time (a synchronising tool that restores the time) still
// changes the hash unless it changes only the middle of the file.
struct FileFingerprint {
  uint64_t size = 0;
  int64_t modifiedNanoseconds = 0;
  uint64_t sampleHash = 0;

  friend bool operator==(const FileFingerprint&, const FileFingerprint&) = default;
};

// Nothing when no regular file can be read at `file`.
std::optional<FileFingerprint> TakeFingerprint(const std::filesystem::path& file);

// The same of the file open for reading at `fd`; nothing when it cannot be read.
std::optional<FileFingerprint> FingerprintOf(int fd);

}  // namespace velmora
