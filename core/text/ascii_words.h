#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace velmora {

// Four characters of a text in one 64-bit word, one 16-bit lane each, so that the CP932 coder
// takes runs of ASCII four characters at a time.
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

// The bytes of a word of four ASCII units, the first at the lowest address: BytesWord undone.
inline uint32_t AsciiUnitsAsBytes(uint64_t word) {
  word = (word | word >> 8) & 0x0000FFFF0000FFFFu;
  return static_cast<uint32_t>(word | word >> 16);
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
