#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

#include "core/files/content_hash.h"

namespace velmora {

// Writes bytes to an open file: content made of many small pieces is gathered in a block, so
// that it costs few system calls, while a large piece is written straight from where it lies,
// without a copy. The disk starts writing what has been written every few megabytes, while
// the rest is still being written, so that the flush at the end has little left to wait for.
// The first failure is kept and every later piece ignored. The bytes are hashed as they are
// written, for the fingerprint of the file they make.
class ByteSink {
 public:
  explicit ByteSink(int fd) : fd_(fd) {}
  ByteSink(const ByteSink&) = delete;
  ByteSink& operator=(const ByteSink&) = delete;

  void Append(std::string_view bytes) {
    // Strictly less: without a buffer there is no room, and an empty piece needs no copy.
    if (bytes.size() < room_ && bytes.size() < kStraight) {
      std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
      used_ += bytes.size();
      room_ -= bytes.size();
      return;
    }
    AppendLarge(bytes);
  }

  // Writes what is still buffered and has the disk start on the rest; false when any write
  // failed.
  bool Finish();
  // Every byte appended so far.
  size_t size() const { return written_ + used_; }
  // Of every byte written, once Finish has written them all.
  uint64_t contentHash() const { return hash_.Value(); }

 private:
  static constexpr size_t kBlock = size_t{1} << 20;
  // A piece this long costs less to write by itself than to copy.
  static constexpr size_t kStraight = size_t{64} << 10;
  // How much is written before the disk is asked to start on it.
  static constexpr size_t kWriteBackStretch = size_t{8} << 20;

  void AppendLarge(std::string_view bytes);
  void WriteBuffered();
  void WriteOut(std::string_view bytes);
  // Once at least `least` bytes wait for it.
  void StartWriteBack(size_t least);

  int fd_;
  // Made at the first small piece: content of large pieces only needs none.
  std::unique_ptr<char[]> buffer_;
  size_t used_ = 0;
  size_t room_ = 0;
  size_t written_ = 0;
  size_t writeBackFrom_ = 0;
  bool failed_ = false;
  ContentHash hash_;
};

}  // namespace velmora
