#include "core/files/byte_sink.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace velmora {

void ByteSink::StartWriteBack(size_t least) {
  if (written_ - writeBackFrom_ < least) return;
  // Only a head start: the flush at the end still waits for every byte. A file system
  // without it simply starts later.
  ::sync_file_range(fd_, static_cast<off_t>(writeBackFrom_),
                    static_cast<off_t>(written_ - writeBackFrom_), SYNC_FILE_RANGE_WRITE);
  writeBackFrom_ = written_;
}

void ByteSink::WriteOut(std::string_view bytes) {
  hash_.Add(bytes);
  while (!failed_ && !bytes.empty()) {
    // In stretches, so that the disk starts on one while the next is written.
    const size_t stretch = std::min(bytes.size(), kWriteBackStretch);
    const ssize_t written = ::write(fd_, bytes.data(), stretch);
    if (written < 0) {
      if (errno != EINTR) failed_ = true;
      continue;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
    written_ += static_cast<size_t>(written);
    StartWriteBack(kWriteBackStretch);
  }
}

void ByteSink::WriteBuffered() {
  WriteOut({buffer_.get(), used_});
  used_ = 0;
  room_ = kBlock;
}

void ByteSink::AppendLarge(std::string_view bytes) {
  if (bytes.empty()) return;
  if (!buffer_) {
    buffer_.reset(new char[kBlock]);
    room_ = kBlock;
  }
  if (used_ > 0) WriteBuffered();
  if (bytes.size() >= kStraight) {
    WriteOut(bytes);
    return;
  }
  std::memcpy(buffer_.get(), bytes.data(), bytes.size());
  used_ = bytes.size();
  room_ = kBlock - used_;
}

bool ByteSink::Finish() {
  if (used_ > 0) WriteBuffered();
  StartWriteBack(1);
  return !failed_;
}

}  // namespace velmora
