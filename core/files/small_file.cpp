/*
 * Loads a file whole into memory under a size cap, keeping a missing file apart from one that
 * exists but was not read, so that a change can start from nothing only in the first case. The
 * size at opening sets the first buffer; the cap is checked again on the bytes that arrive.
 */
#include "core/files/small_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "core/files/regular_file.h"

namespace velmora {

SmallFile ReadSmallFile(const std::filesystem::path& file) {
  std::error_code error;
  const bool exists = std::filesystem::exists(file, error);
  // No error is set for a path that merely does not exist, so a failed lookup is not taken for
  // Missing.
  if (error) return {SmallFileState::Unreadable, {}};
  if (!exists) return {SmallFileState::Missing, {}};
  const std::optional<RegularFile> opened = RegularFile::Open(file);
  if (!opened) return {SmallFileState::Unreadable, {}};
  if (opened->size() > kSmallFileLimit) return {SmallFileState::TooLarge, {}};
  // A byte past the size it had when opened tells a file that grew since.
  std::string bytes(opened->size() + 1, '\0');
  size_t filled = 0;
  while (true) {
    // Room is made before reading, since a read of zero bytes would return 0 and pass for the end
    // of the file.
    if (filled == bytes.size()) {
      if (filled > kSmallFileLimit) return {SmallFileState::TooLarge, {}};
      // A 100-byte file starts with 101 bytes; if those fill, the buffer grows to 202, and at most
      // to one byte over the limit, which when filled proves the file too large.
      bytes.resize(std::min(kSmallFileLimit + 1, 2 * filled));
    }
    const ssize_t got = ::read(opened->descriptor(), bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {SmallFileState::Unreadable, {}};
    if (got == 0) break;
    filled += static_cast<size_t>(got);
  }
  bytes.resize(filled);
  return {SmallFileState::Read, std::move(bytes)};
}

std::optional<std::string> ReadSmallFileForChange(const std::filesystem::path& file) {
  SmallFile read = ReadSmallFile(file);
  if (read.state != SmallFileState::Read && read.state != SmallFileState::Missing) {
    return std::nullopt;
  }
  // Empty for a missing file, as no bytes were set.
  return std::move(read.bytes);
}

std::u16string TooLargeText(const std::filesystem::path& file) {
  return file.filename().u16string() +
         u" は 1 MB を超えているため読み込みません。ファイルはそのまま残します。";
}

}  // namespace velmora
