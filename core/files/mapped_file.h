#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The bytes of a file, mapped into memory instead of copied where the system allows it, so
// that reading a large file costs no buffer of its size. Files that cannot be mapped (those
// the system sizes as they are read) are read into a buffer instead. The file is replaced, not
// changed in place, by every writer of the program, so the mapping stays whole while it is read.
class MappedFile {
 public:
  // Nothing when the file does not exist or cannot be read.
  static std::optional<MappedFile> Open(const std::filesystem::path& file);

  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  std::string_view bytes() const;

 private:
  MappedFile() = default;

  void* mapping_ = nullptr;
  size_t size_ = 0;
  std::string copy_;
};

}  // namespace velmora
