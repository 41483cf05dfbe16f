#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/folder/ledger_month.h"
#include "core/folder/month_period.h"

namespace velmora {

// A month as the user types it: "2026/12", "2026/1" or "202612", in full-width digits too as
// a Japanese input method gives them; nothing for any other text.
std::optional<LedgerMonth> ReadMonthInput(std::u16string_view text);

// A balance as the user types it: the amount conversion of the reports, a minus sign allowed
// since a household may owe more than it holds ("-1,200", "１２００"); nothing for any other
// text.
std::optional<int64_t> ReadBalanceInput(std::u16string_view text);

// The month whose period holds the day: with closing day 24, 2026/12/25 lies in January 2027.
LedgerMonth MonthOfDay(const CalendarDay& day, int closingDay);

}  // namespace velmora
