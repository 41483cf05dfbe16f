#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/reports/ledger_span.h"
#include "core/reports/line_refusal.h"

namespace velmora {

// Days of the month: February by the Gregorian leap rule, 30 for April, June, September and
// November, 31 for every other month number, also those outside 1 to 12.
int DaysInMonth(int16_t year, int16_t month);

// A ledger's income minus expenditure per day number, and the length of the month that its
// first line names. A period that begins in the month before runs from firstDay to that
// month's last day, daysBefore, and then from 1 to daysInMonth, its closing day: the two
// runs of day numbers never meet, so one day number holds one day's sum.
struct DailySums {
  int daysInMonth = 31;
  std::array<int32_t, 32> byDay{};  // index = day number 0 to 31; day 0 is never drawn
  int firstDay = 1;
  int daysBefore = 0;

  // The day numbers in the order the days run.
  std::vector<int> Days() const;
};

// Nothing when the file cannot be read, is empty, or a line does not read (too short, no
// number where the year, month, day, kind or amount stands, a day beyond 31, a day sum out of
// the signed 32-bit range); for a line, `refusal` (when given) is set to it and why. Of a
// period, the same of the lines it takes; its refused line is not named, since its number
// would count the lines of two files.
std::optional<DailySums> ReadDailySums(const LedgerSpan& ledger,
                                       std::optional<LineRefusal>* refusal = nullptr);

// The same on the ledger's CP932 bytes.
std::optional<DailySums> DailySumsFromBytes(std::string_view ledger,
                                            std::optional<LineRefusal>* refusal = nullptr);

// The running balance after each day in the order of Days(), from `start` (the money carried
// over, or 0); ends before the first day whose balance would leave the signed 32-bit range, and
// has no day at all when `start` lies outside it.
std::vector<int32_t> RunningBalances(const DailySums& sums, int64_t start = 0);

// The chart's number label: "-" or a blank, the decimal digits, then a blank (" 7 ", "-80000 ").
std::u16string FormatChartLabel(int64_t value);

}  // namespace velmora
