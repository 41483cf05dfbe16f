#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace velmora {

// Up to four characters of a text in one 64-bit word, one 16-bit lane each (the lanes past the
// text's end zero), so that names are compared and hashed four characters at a time: a
// branch per character is what costs the most in a loop over names.
constexpr size_t kUnitsPerWord = 4;
static_assert(std::endian::native == std::endian::little, "the first unit is the lowest lane");

// The lanes of units at or past 0x80.
constexpr uint64_t kBeyondAsciiLanes = 0xFF80FF80FF80FF80u;

// The four units from `units` on.
inline uint64_t UnitsWord(const char16_t* units) {
  uint64_t word;
  std::memcpy(&word, units, sizeof word);
  return word;
}

// The four bytes from `bytes` on, each widened to its lane: the units that ASCII bytes decode
// to.
inline uint64_t BytesWord(const char* bytes) {
  uint32_t packed;
  std::memcpy(&packed, bytes, sizeof packed);
  uint64_t word = packed;
  word = (word | word << 16) & 0x0000FFFF0000FFFFu;
  return (word | word << 8) & 0x00FF00FF00FF00FFu;
}

inline uint64_t LoadWord(const char16_t* units) { return UnitsWord(units); }
inline uint64_t LoadWord(const char* bytes) { return BytesWord(bytes); }

// The word of the text's units (or widened bytes) from `at`, which is inside the text, on:
// four of them, or the ones up to the end with the lanes past it zero. Only whole words are
// loaded: a copy of a size known when compiling is a plain load, where the sanitizer builds
// check any other size in a call of its own.
template <typename Char>
uint64_t WordAt(std::basic_string_view<Char> text, size_t at) {
  const size_t left = text.size() - at;
  if (left >= kUnitsPerWord) return LoadWord(text.data() + at);
  // The last four units, moved down past the ones before `at`.
  if (text.size() >= kUnitsPerWord) {
    return LoadWord(text.data() + text.size() - kUnitsPerWord) >> 16 * (kUnitsPerWord - left);
  }
  uint64_t word = 0;
  for (size_t i = 0; i < left; ++i) {
    word |= uint64_t{static_cast<std::make_unsigned_t<Char>>(text[at + i])} << 16 * i;
  }
  return word;
}

// The bytes of a word of four ASCII units, the first at the lowest address: BytesWord undone.
inline uint32_t AsciiUnitsAsBytes(uint64_t word) {
  word = (word | word >> 8) & 0x0000FFFF0000FFFFu;
  return static_cast<uint32_t>(word | word >> 16);
}

// The word with each ASCII capital made its small letter; every lane must be below 0x80.
// A lane is a capital when adding 0x3F carries it to 0x80 or more ("A" and above) and adding
// 0x25 does not ("Z" and below).
inline uint64_t FoldAsciiLetters(uint64_t word) {
  constexpr uint64_t kLanes = 0x0001000100010001u;
  const uint64_t fromA = word + 0x3F * kLanes;
  const uint64_t pastZ = word + 0x25 * kLanes;
  const uint64_t capitals = (fromA ^ pastZ) & 0x80 * kLanes;
  return word | capitals >> 2;
}

// True when no byte is at or past 0x80, eight bytes at a time.
inline bool IsAsciiBytes(std::string_view bytes) {
  const char* at = bytes.data();
  size_t left = bytes.size();
  uint64_t high = 0;
  for (; left >= 8; left -= 8, at += 8) {
    uint64_t word;
    std::memcpy(&word, at, sizeof word);
    high |= word;
  }
  uint64_t tail = 0;
  // Empty bytes may have no buffer at all.
  if (left != 0) std::memcpy(&tail, at, left);
  return ((high | tail) & 0x8080808080808080u) == 0;
}

}  // namespace velmora
