#pragma once

#include <cstddef>
#include <new>

namespace velmora {

namespace huge_pages {
// Memory for a large buffer in the system's huge pages where it offers them, for
// HugePageAllocator; Release takes the same size back.
void* Reserve(size_t bytes);
void Release(void* memory, size_t bytes);
// Below this size a buffer takes the ordinary allocator's memory.
inline constexpr size_t kThreshold = size_t{2} << 20;
}  // namespace huge_pages

// An allocator for the buffers that hold a whole ledger: a million-line file fills tens of
// megabytes at once, and taking them in huge pages spares the system a fault and a cleared
// page for every 4 KiB of it, which costs more than reading the file.
//
// Speed: a fresh process that loads a ledger of 1,000,000 lines (bench_load_probe, whole
// process, medians of 11 runs by turns, load average 11 on 15 cores) takes 17 ms of wall time
// and 18 ms of processor time with huge pages, 31 and 31 ms with the ordinary allocator (1.6x
// and 1.8x); a ledger of 99 MB 48 against 66 ms (1.3x). A long-running benchmark that reuses
// its memory sees no difference. huge_page_bytes_test.cpp checks the buffers against the
// plain containers.
template <typename T>
class HugePageAllocator {
 public:
  using value_type = T;

  HugePageAllocator() = default;
  template <typename U>
  HugePageAllocator(const HugePageAllocator<U>&) {}

  T* allocate(size_t count) {
    const size_t bytes = count * sizeof(T);
    if (bytes < huge_pages::kThreshold) return static_cast<T*>(::operator new(bytes));
    return static_cast<T*>(huge_pages::Reserve(bytes));
  }

  void deallocate(T* memory, size_t count) {
    const size_t bytes = count * sizeof(T);
    if (bytes < huge_pages::kThreshold) {
      ::operator delete(memory);
    } else {
      huge_pages::Release(memory, bytes);
    }
  }

  template <typename U>
  bool operator==(const HugePageAllocator<U>&) const {
    return true;
  }
};

}  // namespace velmora
