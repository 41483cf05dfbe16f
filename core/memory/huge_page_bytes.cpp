/*
 * Keeps one growing buffer with a single owner: a move takes the pointer and leaves null and zeros
 * behind, so the destructor frees each buffer once. Append chains Room, a copy and Grow, the steps
 * a reader filling in place takes itself.
 */
#include "core/memory/huge_page_bytes.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/memory/huge_page_allocator.h"

namespace velmora {

HugePageBytes::HugePageBytes(HugePageBytes&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

HugePageBytes& HugePageBytes::operator=(HugePageBytes&& other) noexcept {
  if (this != &other) {
    HugePageBytes released(std::move(*this));
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
  }
  return *this;
}

HugePageBytes::~HugePageBytes() {
  // The allocator chooses how to free by the size, so this must be the allocated capacity_, not
  // size_.
  if (data_ != nullptr) HugePageAllocator<char>().deallocate(data_, capacity_);
}

char* HugePageBytes::Room(size_t count) {
  if (capacity_ - size_ < count) {
    const size_t capacity = std::max(size_ + count, 2 * capacity_);
    char* const grown = HugePageAllocator<char>().allocate(capacity);
    if (size_ > 0) std::memcpy(grown, data_, size_);
    // Frees the old buffer when the block ends, after the copy above; the move zeroes size_, hence
    // released.size_ below.
    HugePageBytes released(std::move(*this));
    data_ = grown;
    size_ = released.size_;
    capacity_ = capacity;
  }
  return data_ + size_;
}

void HugePageBytes::Append(std::string_view bytes) {
  if (bytes.empty()) return;
  std::memcpy(Room(bytes.size()), bytes.data(), bytes.size());
  Grow(bytes.size());
}

}  // namespace velmora
