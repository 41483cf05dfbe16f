#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velmora {

// The first characters of a CP932 byte line, exactly as DecodeCp932 of the whole line would
// give them, without decoding the rest of it. The report readers take only a few characters
// at fixed positions of each line, so a million-line ledger is never decoded whole.
class CharPrefix {
 public:
  static constexpr size_t kMaxCount = 12;

  // Up to `count` (at most kMaxCount) characters; fewer when the bytes end sooner.
  CharPrefix(std::string_view bytes, size_t count) {
    count = count < kMaxCount ? count : kMaxCount;
    const size_t head = count < bytes.size() ? count : bytes.size();
    // Every byte below 0x80 is one character of the same value, which covers the dates and
    // codes of nearly every line without the decoder.
#if defined(__SSE2__)
    // Sixteen bytes at once where the line holds them: a million lines ask for their prefixes.
    if (bytes.size() >= kWideCount) {
      const __m128i wide = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data()));
      const auto highBits = static_cast<uint32_t>(_mm_movemask_epi8(wide));
      if ((highBits & ((uint32_t{1} << count) - 1)) == 0) {
        const __m128i zero = _mm_setzero_si128();
        _mm_storeu_si128(reinterpret_cast<__m128i*>(units_.data()), _mm_unpacklo_epi8(wide, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(units_.data() + 8),
                         _mm_unpackhi_epi8(wide, zero));
        size_ = count;
        return;
      }
    }
#endif
    unsigned char high = 0;
    for (size_t i = 0; i < head; ++i) {
      const auto byte = static_cast<unsigned char>(bytes[i]);
      high |= byte;
      units_[i] = byte;
    }
    size_ = head;
    if (high >= 0x80) Decode(bytes, count);
  }

  // True when the bytes hold `count` (at most 16) bytes below 0x80 first: those are then the
  // first `count` characters, of the same values. A reader that wants one character or a
  // packed code of a million lines asks this before it builds a prefix.
  static bool StartsWithAscii(std::string_view bytes, size_t count) {
    if (bytes.size() < count) return false;
    // The count is a constant where it is asked: eight bytes or more are read as two
    // overlapping words, fewer byte by byte (a copy of a few bytes into a wider number would
    // wait for the stores of its parts).
    if (count >= 8) {
      uint64_t first = 0;
      uint64_t last = 0;
      std::memcpy(&first, bytes.data(), 8);
      std::memcpy(&last, bytes.data() + count - 8, 8);
      return ((first | last) & 0x8080808080808080u) == 0;
    }
    unsigned char high = 0;
    for (size_t i = 0; i < count; ++i) high |= static_cast<unsigned char>(bytes[i]);
    return high < 0x80;
  }

  std::u16string_view Text() const { return {units_.data(), size_}; }

  // Characters `first` (1-based) to `first + length - 1`, fewer when the prefix ends sooner.
  std::u16string_view Mid(size_t first, size_t length) const {
    return Text().substr(first - 1 < size_ ? first - 1 : size_, length);
  }

 private:
  void Decode(std::string_view bytes, size_t count);

  // Room for the sixteen characters of the wide copy.
  static constexpr size_t kWideCount = 16;
  static_assert(kMaxCount <= kWideCount);
  std::array<char16_t, kWideCount> units_;
  size_t size_ = 0;
};

}  // namespace velmora
