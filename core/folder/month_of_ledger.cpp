/*
 * Settles a month or a year that is not given outright: a ledger's month from its file name or
 * else from a count of its entries' dates, and the year of a date typed without one from a
 * reference month.
 */
#include "core/folder/month_of_ledger.h"

#include <algorithm>
#include <map>
#include <optional>

#include "core/fixed_entries/month_of_fixed_entries.h"
#include "core/text/ascii_text.h"
#include "core/text/typed_forms.h"

namespace velmora {

LedgerMonth MonthOfLedger(const std::filesystem::path& file, const Ledger& ledger,
                          LedgerMonth today) {
  if (const std::optional<LedgerMonth> named = LedgerMonth::FromFileName(file)) return *named;
  // Ordered by month, which the choice between equal counts below relies on.
  std::map<LedgerMonth, size_t> entriesOfMonth;
  for (size_t entry = 0; entry < ledger.size(); ++entry) {
    if (const std::optional<LedgerMonth> month = ReadYearMonth(ledger.Date(entry))) {
      ++entriesOfMonth[*month];
    }
  }
  if (entriesOfMonth.empty()) return today;
  // max_element keeps the first of equal counts; walking from the latest month, the later.
  const auto most =
      std::max_element(entriesOfMonth.rbegin(), entriesOfMonth.rend(),
                       [](const auto& a, const auto& b) { return a.second < b.second; });
  return most->first;
}

std::u16string YearForTypedDate(std::u16string_view typed, LedgerMonth reference) {
  const std::u16string date = ToAsciiDigitsAndSigns(typed);
  const size_t slash = date.find(u'/');
  std::optional<int32_t> month;
  // Exactly one slash means month and day; "2026/12/1" has two and leaves the month unset.
  if (slash != date.npos && date.find(u'/', slash + 1) == date.npos) {
    month = ReadPlainDigits(TrimBlanks(std::u16string_view(date).substr(0, slash)), 2);
  }
  int year = reference.year;
  if (month && *month >= 1 && *month <= kMonthsInYear) {
    const int ahead = *month - reference.month;
    // Typed 12 against January 2027 is 11 ahead, so the year becomes 2026; typed 1 against
    // December 2026 is 11 behind and gives 2027. A distance of exactly 6 changes nothing.
    if (ahead > kMonthsInYear / 2) --year;
    if (ahead < -kMonthsInYear / 2) ++year;
  }
  return DecimalText(year);
}

}  // namespace velmora
