#include "core/files/byte_sink.h"

#include <unistd.h>

#include <cerrno>

namespace velmora {

ByteSink::ByteSink(int fd) : fd_(fd), buffer_(new char[kBlock]) {}

void ByteSink::WriteOut(std::string_view bytes) {
  while (!failed_ && !bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno != EINTR) failed_ = true;
      continue;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
    written_ += static_cast<size_t>(written);
  }
}

void ByteSink::AppendLarge(std::string_view bytes) {
  // Topping up the block first keeps every write but the last a whole block long.
  const size_t topUp = kBlock - used_;
  std::memcpy(buffer_.get() + used_, bytes.data(), topUp);
  used_ = 0;
  WriteOut({buffer_.get(), kBlock});
  bytes.remove_prefix(topUp);
  if (bytes.size() >= kBlock) {
    const size_t whole = bytes.size() - bytes.size() % kBlock;
    WriteOut(bytes.substr(0, whole));
    bytes.remove_prefix(whole);
  }
  std::memcpy(buffer_.get(), bytes.data(), bytes.size());
  used_ = bytes.size();
}

bool ByteSink::Finish() {
  WriteOut({buffer_.get(), used_});
  used_ = 0;
  return !failed_;
}

}  // namespace velmora
