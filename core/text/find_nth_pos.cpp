#include "core/text/find_nth_pos.h"

namespace velmora {

int16_t FindNthPos(std::u16string_view text, std::u16string_view find, int16_t n) {
  size_t start = 0;  // 0-based start of the next search
  int16_t position = 0;
  for (int16_t pass = 0; pass < n; ++pass) {
    const size_t found = start <= text.size() ? text.find(find, start) : std::u16string_view::npos;
    position = found == std::u16string_view::npos ? 0 : static_cast<int16_t>(found + 1);
    start = static_cast<size_t>(position);
  }
  return position;
}

}  // namespace velmora
