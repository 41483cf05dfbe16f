#pragma once

#include <cstdint>
#include <limits>

namespace velmora {

// True when a sum lies within the signed 32-bit range, which every sum of the reports must keep.
inline bool WithinInt32(int64_t sum) {
  return sum >= std::numeric_limits<int32_t>::min() && sum <= std::numeric_limits<int32_t>::max();
}

// Adds to a sum that must stay within the signed 32-bit range; false, with the sum unchanged,
// when it would leave it.
inline bool AddWithinRange(int32_t& sum, int64_t amount) {
  const int64_t result = static_cast<int64_t>(sum) + amount;
  if (!WithinInt32(result)) return false;
  sum = static_cast<int32_t>(result);
  return true;
}

}  // namespace velmora
