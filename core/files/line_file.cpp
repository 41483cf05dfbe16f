#include "core/files/line_file.h"

#include <unistd.h>

#include <cerrno>

#include "core/files/regular_file.h"

namespace velmora {
namespace {

// Reads from `fd` to its end into `bytes`, which is sized to the expected length first so
// that a regular file takes one read; files whose size is unknown or changing still read whole.
bool ReadToEnd(int fd, size_t expected, std::string& bytes) {
  constexpr size_t kChunk = 64 * 1024;
  bytes.resize(expected + 1);
  size_t filled = 0;
  while (true) {
    if (filled == bytes.size()) bytes.resize(bytes.size() + kChunk);
    const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (got == 0) break;
    filled += static_cast<size_t>(got);
  }
  bytes.resize(filled);
  return true;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  const std::optional<RegularFile> opened = RegularFile::Open(file);
  if (!opened) return std::nullopt;
  std::string bytes;
  if (!ReadToEnd(opened->descriptor(), opened->size(), bytes)) return std::nullopt;
  return bytes;
}

}  // namespace velmora
