/*
 * Collects ledger entries in a comparable form, then marks the statement rows that match them. All
 * AddLedger and AddLine calls must come before Mark, which sees only the entries known by then.
 * Dates become day numbers, so that the distance between two entries is a plain subtraction even
 * across a month or year end. Mark looks for an equal entry first and for a similar one only when
 * no equal one is left.
 */
#include "core/import/duplicate_check.h"

#include <cstdlib>
#include <optional>

#include "core/encoding/cp932.h"
#include "core/files/line_file.h"
#include "core/import/statement_date.h"
#include "core/ledger/ledger_line.h"
#include "core/text/ascii_text.h"
#include "core/text/comparison_form.h"
#include "core/text/comparison_forms.h"
#include "core/text/grouped_amount.h"
#include "core/text/number_conversion.h"
#include "core/text/two_digits.h"

namespace velmora {

namespace {

// Days from 1970-01-01 of a date of the proleptic Gregorian calendar (H. Hinnant's
// days_from_civil).
int DayNumber(const StatementDate& date) {
  // The year is counted from March, which puts the leap day at its end. 1970-01-01 counts as year
  // 1969: era 4, year 369 of it, day 306 of that year, so day 135080 of the era, and 4 * 146097 +
  // 135080 - 719468 = 0.
  const int year = date.year - (date.month <= 2 ? 1 : 0);
  const int era = (year >= 0 ? year : year - 399) / 400;
  const int yearOfEra = year - era * 400;
  const int dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

}  // namespace

void DuplicateCheck::AddLedger(std::string_view ledgerBytes) {
  ForEachLine(ledgerBytes, [&](std::string_view line) { AddLine(line); });
}

void DuplicateCheck::AddLine(std::string_view cp932Line) {
  const EntryFieldBytes fields = LedgerLine(cp932Line).Fields();
  const std::optional<StatementDate> date = ReadStatementDate(DecodeCp932(fields.date));
  const std::optional<int32_t> amount = ReadAmount(fields.amount);
  // A line that fails here is dropped silently, so no row can be matched with it.
  if (!date || date->year == 0 || !amount) return;
  const std::u16string description = DecodeCp932(fields.description);
  const bool income = fields.code.starts_with('0');
  known_.push_back({DayNumber(*date), *amount, income, ComparisonForm(description),
                    TwoDigits(static_cast<int16_t>(date->month)) + u"/" +
                        TwoDigits(static_cast<int16_t>(date->day)) + u" " + description + u" " +
                        GroupedAmount(DecimalText(*amount))});
}

void DuplicateCheck::Mark(std::vector<ImportRow>& rows) const {
  // Equal entries by direction, date, amount and description, with how many rows have
  // matched them.
  std::map<std::tuple<bool, int, int32_t, std::u16string_view>, size_t> unmatched;
  // The pointers, like the views in the map above, point into known_, which must not change while
  // Mark runs.
  std::unordered_multimap<int32_t, const Known*> byAmount;
  ComparisonForms forms;
  for (const Known& known : known_) {
    ++unmatched[{known.income, known.day, known.amount, known.folded}];
    byAmount.emplace(known.amount, &known);
  }
  for (ImportRow& row : rows) {
    // Rows unticked earlier keep their verdict and use up no ledger entry.
    if (!row.ticked) continue;
    const int day = DayNumber(row.entry.date);
    const bool income = row.entry.income;
    const std::u16string& folded = forms.Of(row.text);
    // With one such entry in the ledger and two equal rows, the first row takes the count from 1
    // to 0 and is Duplicate; the second finds 0 and goes on to the similar check.
    if (const auto equal = unmatched.find({income, day, row.entry.amount, folded});
        equal != unmatched.end() && equal->second > 0) {
      --equal->second;
      row.verdict = RowVerdict::Duplicate;
      row.ticked = false;
      continue;
    }
    const Known* nearest = nullptr;
    const auto [first, last] = byAmount.equal_range(row.entry.amount);
    for (auto it = first; it != last; ++it) {
      const int distance = std::abs(it->second->day - day);
      // An entry with the same description is skipped, so the second of two equal rows does not
      // become Similar to the entry the first one matched.
      if (it->second->income != income || distance > kSimilarDays || it->second->folded == folded) {
        continue;
      }
      // On equal distance the entry met first stays. A similar match uses nothing up, so one entry
      // may mark several rows.
      if (!nearest || distance < std::abs(nearest->day - day)) nearest = it->second;
    }
    if (nearest) {
      row.verdict = RowVerdict::Similar;
      row.resembles = nearest->shown;
      row.ticked = false;
    }
  }
}

}  // namespace velmora
