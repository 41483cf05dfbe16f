#pragma once

#include <filesystem>

namespace velmora {

// Whether the reports' figures carry balances over from month to month: once the household
// keeps a balance file or closes its months on a day of its own. A household that has set
// neither sees its reports, their CSV files and their prints as they always were.
bool CarryOverShown(const std::filesystem::path& balanceFile, int closingDay);

}  // namespace velmora
