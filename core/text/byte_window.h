#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velmora {

// Sixty-four bytes of a buffer, tested against small sets of bytes at once: the one fast scan
// that every reader of lines and fields shares. Lines are a few dozen bytes and files a million
// lines long, so a whole line's separators are nearly always found by one window instead of byte by
// byte, and one load of the bytes serves every set that is looked for.
//
// Speed: the ledger's block cutter marks its stretches with it. With the vector compares
// turned off (the loop below them), the load of 1,000,000 lines takes 78 ms instead of 11 and
// the reports 30 to 51 ms instead of 6 to 10 (bench_ledger_file_bench ReadLedger/1000000,
// bench_reports_bench; medians of 3 runs by turns, load average 13 on 15 cores).
// byte_window_test.cpp holds the plain loop the marks must agree with.
class ByteWindow {
 public:
  static constexpr size_t kSize = 64;

  // The bytes from `at` on; those at or past `end` read as zero bytes, which no set holds, so
  // a window never reads past the buffer.
  ByteWindow(const char* at, const char* end) {
    if (end - at >= static_cast<ptrdiff_t>(kSize)) {
      Load(at);
      return;
    }
    char tail[kSize] = {};
    // Empty bytes may have no buffer at all.
    if (at != end) std::memcpy(tail, at, static_cast<size_t>(end - at));
    Load(tail);
  }

  // Bit i set when byte i is one of `Set` (a std::array of nonzero chars).
  template <auto Set>
  uint64_t Marks() const {
    static_assert(HoldsNoZero(Set), "a zero byte stands for the bytes past the end");
    return MarksOf<Set>(std::make_index_sequence<Set.size()>());
  }

 private:
  // Spelled out for each part and byte: the compiler keeps every part in a register then.
  template <auto Set, size_t... Index>
  uint64_t MarksOf(std::index_sequence<Index...>) const {
#if defined(__SSE2__)
    const auto part = [](__m128i bytes) {
      const __m128i found = (_mm_cmpeq_epi8(bytes, _mm_set1_epi8(Set[Index])) | ...);
      return uint64_t{static_cast<uint16_t>(_mm_movemask_epi8(found))};
    };
    return part(parts_[0]) | part(parts_[1]) << 16 | part(parts_[2]) << 32 | part(parts_[3]) << 48;
#else
    uint64_t marks = 0;
    for (size_t i = 0; i < kSize; ++i) {
      if (((bytes_[i] == Set[Index]) || ...)) marks |= uint64_t{1} << i;
    }
    return marks;
#endif
  }

  template <typename Bytes>
  static constexpr bool HoldsNoZero(const Bytes& set) {
    for (const char byte : set) {
      if (byte == 0) return false;
    }
    return !set.empty();
  }

  void Load(const char* at) {
#if defined(__SSE2__)
    const auto* parts = reinterpret_cast<const __m128i*>(at);
    parts_[0] = _mm_loadu_si128(parts);
    parts_[1] = _mm_loadu_si128(parts + 1);
    parts_[2] = _mm_loadu_si128(parts + 2);
    parts_[3] = _mm_loadu_si128(parts + 3);
#else
    std::memcpy(bytes_.data(), at, kSize);
#endif
  }

#if defined(__SSE2__)
  __m128i parts_[kSize / 16];
#else
  std::array<char, kSize> bytes_;
#endif
};

// The first byte of `Set` in [from, end), or `end`.
template <auto Set>
const char* FindFirstOf(const char* from, const char* end) {
  for (; from < end; from += ByteWindow::kSize) {
    const uint64_t marks = ByteWindow(from, end).Marks<Set>();
    if (marks != 0) return from + __builtin_ctzll(marks);
  }
  return end;
}

}  // namespace velmora
