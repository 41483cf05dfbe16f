#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>

namespace velmora {

// A file opened for reading only when its path, after links, names a regular file. A FIFO,
// a device or a folder is refused without waiting: the open itself does not block, and the
// kind is checked before a single byte is read, so no reader of the program can hang on a
// pipe or grow without bound on /dev/zero.
class RegularFile {
 public:
  // Nothing when the file does not exist, cannot be opened or is no regular file.
  static std::optional<RegularFile> Open(const std::filesystem::path& file);

  RegularFile(RegularFile&& other) noexcept;
  RegularFile& operator=(RegularFile&& other) noexcept;
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;
  ~RegularFile();

  int descriptor() const { return fd_; }
  // The size when the file was opened; a writer may still change it afterwards.
  size_t size() const { return size_; }

 private:
  RegularFile(int fd, size_t size) : fd_(fd), size_(size) {}

  int fd_ = -1;
  size_t size_ = 0;
};

}  // namespace velmora
