#pragma once

#include <string>
#include <string_view>

namespace velmora {

// How the main list shows an amount: a whole or decimal number of plain digits, with an
// optional leading "-", gets its integer digits grouped by three with "," ("1200" -> "1,200",
// "-285000.5" -> "-285,000.5"); a number already grouped that way stands as it is. Any other
// text is shown as it stands ("abc", "1,2", " 12").
std::u16string GroupedAmount(std::u16string_view amount);

}  // namespace velmora
