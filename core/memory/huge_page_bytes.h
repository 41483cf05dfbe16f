#pragma once

#include <cstddef>
#include <string_view>

namespace velmora {

// Bytes that only grow, in huge pages, that a reader can fill in place: unlike a std::string,
// room asked for is not cleared first, so a file read into it is written once, by read()
// itself.
class HugePageBytes {
 public:
  HugePageBytes() = default;
  HugePageBytes(HugePageBytes&& other) noexcept;
  HugePageBytes& operator=(HugePageBytes&& other) noexcept;
  HugePageBytes(const HugePageBytes&) = delete;
  HugePageBytes& operator=(const HugePageBytes&) = delete;
  ~HugePageBytes();

  const char* data() const { return data_; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  size_t capacity() const { return capacity_; }
  operator std::string_view() const { return {data_, size_}; }

  // Room for `count` bytes after the last, whose contents are undefined until written; the
  // bytes given so far move when there is not enough room, at least doubling it.
  char* Room(size_t count);
  // The first `count` bytes of the room count as written.
  void Grow(size_t count) { size_ += count; }
  void Append(std::string_view bytes);

 private:
  char* data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

}  // namespace velmora
