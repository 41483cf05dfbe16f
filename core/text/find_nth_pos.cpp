#include "core/text/find_nth_pos.h"

#include <limits>

namespace velmora {

int16_t FindNthPos(std::u16string_view text, std::u16string_view find, int16_t n) {
  // Positions are 16-bit: an occurrence that starts beyond the largest position cannot be
  // reported, so it counts as a miss and the next pass starts over from the beginning.
  constexpr size_t kLastPosition = std::numeric_limits<int16_t>::max();
  size_t start = 0;  // 0-based start of the next search
  int16_t position = 0;
  for (int16_t pass = 0; pass < n; ++pass) {
    const size_t found = start <= text.size() ? text.find(find, start) : std::u16string_view::npos;
    position = found < kLastPosition ? static_cast<int16_t>(found + 1) : 0;
    start = static_cast<size_t>(position);
  }
  return position;
}

}  // namespace velmora
