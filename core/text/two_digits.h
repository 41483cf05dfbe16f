#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// Decimal text of n with a leading "0" below ten: 7 -> "07", 12 -> "12", -5 -> "0-5".
std::u16string TwoDigits(int16_t n);

}  // namespace velmora
