/*
 * Takes a file's status by path or by open descriptor; both go through StatusFrom, so that the two
 * can be compared field by field.
 */
#include "core/files/file_fingerprint.h"

#include <sys/stat.h>

namespace velmora {
namespace {

int64_t Nanoseconds(const struct timespec& time) {
  // The cast comes first so that the product is 64-bit: 2 s and 5 ns give 2000000005.
  return static_cast<int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

FileStatus StatusFrom(const struct stat& status) {
  return {static_cast<uint64_t>(status.st_dev), static_cast<uint64_t>(status.st_ino),
          static_cast<uint64_t>(status.st_size), Nanoseconds(status.st_mtim),
          Nanoseconds(status.st_ctim)};
}

}  // namespace

std::optional<FileStatus> StatusAt(const std::filesystem::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return std::nullopt;
  return StatusFrom(status);
}

std::optional<FileStatus> StatusOf(int fd) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return std::nullopt;
  return StatusFrom(status);
}

}  // namespace velmora
