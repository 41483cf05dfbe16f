#pragma once

#include <cstdint>
#include <string_view>

namespace velmora {

// Dates in the stored form yyyy/mm/dd (nearly all of them) compare byte by byte as their
// eight digits do, so such a date is packed into one number, four bits a digit: the date order
// then compares and moves numbers instead of reaching into a million lines. Any other date
// gets kNotPacked and compares by its bytes.
inline constexpr uint32_t kNotPacked = UINT32_MAX;  // eight digits give at most 0x99999999

// The packed date of a ledger line: the date is the text before its first comma.
inline uint32_t PackDate(std::string_view line) {
  if (line.size() < 10 || (line.size() > 10 && line[10] != ',') || line[4] != '/' ||
      line[7] != '/') {
    return kNotPacked;
  }
  uint32_t key = 0;
  for (const size_t at : {0, 1, 2, 3, 5, 6, 8, 9}) {
    const auto digit = static_cast<uint32_t>(static_cast<unsigned char>(line[at]) - '0');
    if (digit > 9) return kNotPacked;
    key = key << 4 | digit;
  }
  return key;
}

}  // namespace velmora
