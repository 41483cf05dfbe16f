#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// The summary's amount display form "#,#": digits grouped by three with ",", a leading "-"
// when negative, and zero as empty text (1234567 -> "1,234,567", -1234 -> "-1,234", 0 -> "").
std::u16string FormatAmount(int64_t amount);

}  // namespace velmora
