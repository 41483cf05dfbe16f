#include "core/files/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "core/files/line_file.h"

namespace velmora {

std::optional<MappedFile> MappedFile::Open(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  MappedFile mapped;
  struct stat status {};
  // A size of 0 may be an empty file or one the system fills as it is read: both are read.
  // MAP_POPULATE sets up the whole mapping at once instead of page by page as it is read.
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
    const auto size = static_cast<size_t>(status.st_size);
    void* const mapping = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (mapping != MAP_FAILED) {
      mapped.mapping_ = mapping;
      mapped.size_ = size;
    }
  }
  ::close(fd);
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
