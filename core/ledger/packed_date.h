#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace velmora {

// Dates in the stored form yyyy/mm/dd (nearly all of them) compare byte by byte as their
// eight digits do, so such a date is packed into one number, four bits a digit: the date order
// then compares and moves numbers instead of reaching into a million lines. Any other date
// gets kNotPacked and compares by its bytes.
inline constexpr uint32_t kNotPacked = UINT32_MAX;  // eight digits give at most 0x99999999

// The packed date of a ledger line: the date is the text before its first comma. The first
// time a ledger is ordered it packs a million of them, so the ten bytes are tested together.
//
// Speed: the first add to a ledger of 1,000,000 lines takes 5.2 ms in date order and 7.1 ms
// shuffled this way, 7.0 and 9.7 ms with the digits read one at a time (1.35x;
// bench_entry_order_bench BM_FirstAdd, medians of 3 runs by turns, load average 9 on 15
// cores). packed_date_test.cpp holds that plain reading as the reference.
inline uint32_t PackDate(std::string_view line) {
  if (line.size() < 10 || (line.size() > 10 && line[10] != ',')) return kNotPacked;
  // Bytes 0 to 7 of the line, byte i in bits 8i to 8i + 7, and the two bytes after them.
  static_assert(std::endian::native == std::endian::little);
  uint64_t head = 0;
  std::memcpy(&head, line.data(), sizeof head);
  uint16_t tail = 0;
  std::memcpy(&tail, line.data() + 8, sizeof tail);
  constexpr uint64_t kSlashPlaces = uint64_t{0xFF} << 32 | uint64_t{0xFF} << 56;
  constexpr uint64_t kSlashes = uint64_t{'/'} << 32 | uint64_t{'/'} << 56;
  if ((head & kSlashPlaces) != kSlashes) return kNotPacked;
  // Eight digits, the slashes taken for zeros: a byte is a digit when it is 0x30 to 0x3F and
  // stays below 0x40 with 6 added.
  constexpr uint64_t kZeros = 0x3030303030303030;
  constexpr uint64_t kHighHalves = 0xF0F0F0F0F0F0F0F0;
  const uint64_t digits = (head & ~kSlashPlaces) | (kZeros & kSlashPlaces);
  const uint64_t lastDigits = uint64_t{tail} | (kZeros & ~uint64_t{0xFFFF});
  for (const uint64_t eight : {digits, lastDigits}) {
    if ((eight & kHighHalves) != kZeros || ((eight + 0x0606060606060606) & kHighHalves) != kZeros) {
      return kNotPacked;
    }
  }
  const auto digitAt = [](uint64_t bytes, int at) {
    return static_cast<uint32_t>(bytes >> (8 * at) & 0x0F);
  };
  return digitAt(digits, 0) << 28 | digitAt(digits, 1) << 24 | digitAt(digits, 2) << 20 |
         digitAt(digits, 3) << 16 | digitAt(digits, 5) << 12 | digitAt(digits, 6) << 8 |
         digitAt(lastDigits, 0) << 4 | digitAt(lastDigits, 1);
}

}  // namespace velmora
