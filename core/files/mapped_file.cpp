#include "core/files/mapped_file.h"

#include <sys/mman.h>

#include <utility>

#include "core/files/line_file.h"
#include "core/files/regular_file.h"

namespace velmora {

std::optional<MappedFile> MappedFile::Open(const std::filesystem::path& file) {
  const std::optional<RegularFile> opened = RegularFile::Open(file);
  if (!opened) return std::nullopt;
  MappedFile mapped;
  // A size of 0 may be an empty file or one the system fills as it is read: both are read.
  // MAP_POPULATE sets up the whole mapping at once instead of page by page as it is read.
  if (opened->size() > 0) {
    const size_t size = opened->size();
    void* const mapping =
        ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, opened->descriptor(), 0);
    if (mapping != MAP_FAILED) {
      mapped.mapping_ = mapping;
      mapped.size_ = size;
    }
  }
  if (mapped.mapping_ != nullptr) return mapped;
  std::optional<std::string> copy = ReadWholeFile(file);
  if (!copy) return std::nullopt;
  mapped.copy_ = std::move(*copy);
  return mapped;
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : mapping_(std::exchange(other.mapping_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      copy_(std::move(other.copy_)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
  if (this != &other) {
    if (mapping_ != nullptr) ::munmap(mapping_, size_);
    mapping_ = std::exchange(other.mapping_, nullptr);
    size_ = std::exchange(other.size_, 0);
    copy_ = std::move(other.copy_);
  }
  return *this;
}

MappedFile::~MappedFile() {
  if (mapping_ != nullptr) ::munmap(mapping_, size_);
}

std::string_view MappedFile::bytes() const {
  if (mapping_ != nullptr) return {static_cast<const char*>(mapping_), size_};
  return copy_;
}

}  // namespace velmora
