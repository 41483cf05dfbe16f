/*
 * Decides by the closing day first and looks for the balance file only when months close at their
 * end.
 */
#include "core/balance/carry_over_shown.h"

#include <system_error>

#include "core/folder/month_period.h"

namespace velmora {

bool CarryOverShown(const std::filesystem::path& balanceFile, int closingDay) {
  // With an error code, exists doesn't throw; a failed look counts as no file.
  std::error_code ignored;
  return ValidClosingDay(closingDay) != kClosingMonthEnd ||
         std::filesystem::exists(balanceFile, ignored);
}

}  // namespace velmora
