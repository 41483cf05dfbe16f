#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// Turns a typed date such as "2/10/5" into the stored form "2002/10/05". Gives nothing when the
// text has fewer than two "/", a part that is empty or no number, or a part out of range.
std::optional<std::u16string> NormalizeDate(std::u16string_view entered);

}  // namespace velmora
