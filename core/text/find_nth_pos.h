#pragma once

#include <cstdint>
#include <string_view>

namespace velmora {

// Position (1-based) of the n-th occurrence of `find` in `text`, 0 when there is none.
// A pass that finds nothing starts the next pass from the beginning again, so with k
// occurrences the results for n = 1, 2, ... run in a cycle of length k + 1.
int16_t FindNthPos(std::u16string_view text, std::u16string_view find, int16_t n);

}  // namespace velmora
