/*
 * Gives fixed entries, which know only a day of the month, a full date in a chosen month, and
 * reads the month back out of a stored date. Lines that did not parse are passed over.
 */
#include "core/fixed_entries/month_of_fixed_entries.h"

#include <algorithm>

#include "core/text/ascii_text.h"
#include "core/text/two_digits.h"

namespace velmora {
namespace {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

std::u16string FourDigits(int year) {
  std::u16string text;
  // Takes the digits from the thousands down, so the year 476 gives "0476".
  for (int unit = 1000; unit > 0; unit /= 10)
    text += static_cast<char16_t>(u'0' + year / unit % 10);
  return text;
}

}  // namespace

std::optional<LedgerMonth> ReadYearMonth(std::u16string_view date) {
  const size_t first = date.find(u'/');
  if (first == date.npos) return std::nullopt;
  const size_t second = date.find(u'/', first + 1);
  if (second == date.npos) return std::nullopt;
  const std::optional<int32_t> year = ReadPlainDigits(date.substr(0, first), 4);
  // In "2026/12/25" the slashes stand at 4 and 7, so the month is the 7 - 4 - 1 = 2 characters
  // from 5. What follows the second slash is not looked at.
  const std::optional<int32_t> month =
      ReadPlainDigits(date.substr(first + 1, second - first - 1), 2);
  if (!year || !month || *month < 1 || *month > 12) return std::nullopt;
  return LedgerMonth{*year, *month};
}

int DaysInMonth(const LedgerMonth& month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month.month == 2 && IsLeapYear(month.year)) return 29;
  // The month indexes the table directly, so callers must pass 1 to 12.
  return kDays[month.month - 1];
}

std::vector<DatedFixedEntry> DateFixedEntries(const std::vector<FixedEntryLine>& lines,
                                              const LedgerMonth& month) {
  const int lastDay = DaysInMonth(month);
  const std::u16string prefix =
      FourDigits(month.year) + u"/" + TwoDigits(static_cast<int16_t>(month.month)) + u"/";
  std::vector<DatedFixedEntry> dated;
  for (const FixedEntryLine& line : lines) {
    if (!line.entry) continue;
    const FixedEntry& entry = *line.entry;
    // kLastDay is 0, so it needs a case of its own: the minimum alone would give day 0. Day 31 in
    // April gives min(31, 30) = 30.
    const int day = entry.day == FixedEntry::kLastDay ? lastDay : std::min(entry.day, lastDay);
    dated.push_back({prefix + TwoDigits(static_cast<int16_t>(day)), entry.code, entry.description,
                     entry.amount});
  }
  return dated;
}

bool HoldsFixedEntries(const std::vector<FixedEntryLine>& lines) {
  return std::any_of(lines.begin(), lines.end(),
                     [](const FixedEntryLine& line) { return line.entry.has_value(); });
}

}  // namespace velmora
