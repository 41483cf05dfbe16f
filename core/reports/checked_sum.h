#pragma once

#include <cstdint>
#include <limits>

namespace velmora {

// True when every sum lies within the signed 32-bit range, which every sum of the reports must
// keep. A sum lies within it when its distance from the range's lowest value fits in 32 bits;
// the distances' bits are joined, so that several sums take one test and no branch.
template <typename... Sums>
bool WithinInt32(Sums... sums) {
  constexpr auto kLowest = static_cast<uint64_t>(int64_t{std::numeric_limits<int32_t>::min()});
  return ((static_cast<uint64_t>(int64_t{sums}) - kLowest) | ...) <=
         std::numeric_limits<uint32_t>::max();
}

// `amount` when `taken`, otherwise 0, without a branch: which of a million lines are income
// and which expenditure follows no pattern that a branch predictor could learn.
inline int64_t AmountIf(bool taken, int64_t amount) {
  return amount & -static_cast<int64_t>(taken);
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
