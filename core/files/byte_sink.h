#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace velmora {

// Writes bytes to an open file in large blocks, so that content made of many small pieces
// costs few system calls, while a piece larger than a block is written straight from where it
// lies, without a copy. The first failure is kept and every later piece ignored.
class ByteSink {
 public:
  explicit ByteSink(int fd);
  ByteSink(const ByteSink&) = delete;
  ByteSink& operator=(const ByteSink&) = delete;

  void Append(std::string_view bytes) {
    if (bytes.size() <= kBlock - used_) {
      std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
      used_ += bytes.size();
      return;
    }
    AppendLarge(bytes);
  }

  // Writes what is still buffered; false when any write failed.
  bool Finish();
  // Every byte appended so far.
  size_t size() const { return written_ + used_; }

 private:
  static constexpr size_t kBlock = size_t{1} << 20;

  void AppendLarge(std::string_view bytes);
  void WriteOut(std::string_view bytes);

  int fd_;
  std::unique_ptr<char[]> buffer_;
  size_t used_ = 0;
  size_t written_ = 0;
  bool failed_ = false;
};

}  // namespace velmora
