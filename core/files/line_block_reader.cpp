#include "core/files/line_block_reader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace velmora {
namespace {

// As large as the buffer a plain copy of a file uses, and small enough to stay in the cache.
constexpr size_t kBlockSize = 128 * 1024;

}  // namespace

// A CR as the very last byte may be the first half of a CR LF whose LF is still unread, so it
// does not count.
size_t LineBlockReader::WholeLinesLength(const char* bytes, size_t size) {
  if (size > 0 && bytes[size - 1] == '\r') --size;
  for (size_t end = size; end > 0; --end) {
    if (bytes[end - 1] == '\n' || bytes[end - 1] == '\r') return end;
  }
  return 0;
}

std::optional<LineBlockReader> LineBlockReader::Open(const std::filesystem::path& file,
                                                     Fingerprinting fingerprinting) {
  std::optional<RegularFile> opened = RegularFile::Open(file);
  if (!opened) return std::nullopt;
  std::optional<FileStatus> status = StatusOf(opened->descriptor());
  return LineBlockReader(std::move(*opened), status, fingerprinting == Fingerprinting::Take);
}

LineBlockReader::LineBlockReader(RegularFile file, std::optional<FileStatus> status, bool hashing)
    : file_(std::move(file)), status_(status), hashing_(hashing) {}

std::optional<FileFingerprint> LineBlockReader::Fingerprint() const {
  if (!hashing_ || !atEnd_ || failed_ || !status_) return std::nullopt;
  return FileFingerprint{*status_, hash_.Value()};
}

size_t LineBlockReader::ReadInto(char* into, size_t room) {
  while (!atEnd_ && !failed_) {
    const ssize_t got = ::read(file_.descriptor(), into, room);
    if (got < 0) {
      if (errno != EINTR) failed_ = true;
      continue;
    }
    if (got == 0) {
      atEnd_ = true;
      failed_ = readTotal_ < file_.size();
      break;
    }
    readTotal_ += static_cast<size_t>(got);
    if (hashing_) hash_.Add({into, static_cast<size_t>(got)});
    return static_cast<size_t>(got);
  }
  return 0;
}

std::string_view LineBlockReader::NextBlock() {
  std::memmove(buffer_.data(), buffer_.data() + consumed_, filled_ - consumed_);
  filled_ -= consumed_;
  consumed_ = 0;
  // Made at the first block: a reader that keeps the whole file reads into its own bytes.
  if (buffer_.empty()) buffer_.resize(kBlockSize);
  while (true) {
    // A line longer than the buffer makes room for itself.
    if (filled_ == buffer_.size()) buffer_.resize(2 * buffer_.size());
    const size_t got = ReadInto(buffer_.data() + filled_, buffer_.size() - filled_);
    if (got == 0) break;
    filled_ += got;
    const size_t whole = WholeLinesLength(buffer_.data(), filled_);
    if (whole > 0) {
      consumed_ = whole;
      return {buffer_.data(), whole};
    }
  }
  if (failed_) return {};
  consumed_ = filled_;
  return {buffer_.data(), filled_};
}

}  // namespace velmora
