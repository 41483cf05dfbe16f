#include "core/import/statement_entries.h"

#include <algorithm>
#include <optional>

#include "core/folder/month_of_ledger.h"
#include "core/import/statement_amount.h"
#include "core/text/ascii_text.h"
#include "core/text/two_digits.h"

namespace velmora {

namespace {

std::u16string_view TrimmedText(std::u16string_view text) {
  const size_t start = text.find_first_not_of(u" \u3000\t");
  if (start == text.npos) return {};
  return text.substr(start, text.find_last_not_of(u" \u3000\t") - start + 1);
}

// A cell's amount with its direction (true for money in); nothing for the least amount of a
// signed column, which has no opposite in 32 bits.
std::optional<std::pair<int32_t, bool>> DirectedAmount(int32_t amount, ColumnRole role,
                                                       const StatementLayout& layout) {
  if (role == ColumnRole::Out) return std::pair{amount, false};
  if (role == ColumnRole::In) return std::pair{amount, true};
  if (layout.amountIsSpending) return std::pair{amount, false};
  if (amount == INT32_MIN) return std::nullopt;
  return amount < 0 ? std::pair{-amount, false} : std::pair{amount, true};
}

// The amount and its direction of a row; nothing when no amount cell reads as a number, or
// when one that holds something does not: a payment of "12.5" beside a deposit that reads
// would otherwise be taken for the deposit alone.
std::optional<std::pair<int32_t, bool>> AmountOf(const CsvRow& row, const StatementLayout& layout) {
  std::optional<std::pair<int32_t, bool>> found;
  for (size_t column = 0; column < row.size(); ++column) {
    const ColumnRole role = layout.RoleOf(column);
    if (role != ColumnRole::Amount && role != ColumnRole::Out && role != ColumnRole::In) continue;
    const std::optional<int32_t> amount = ReadStatementAmount(row[column]);
    if (!amount && !TrimmedText(row[column]).empty()) return std::nullopt;
    // A bank writes 0 or nothing in the column a row does not use.
    if (found || !amount || (*amount == 0 && role != ColumnRole::Amount)) continue;
    found = DirectedAmount(*amount, role, layout);
    if (!found) return std::nullopt;
  }
  return found;
}

}  // namespace

StatementReading ReadStatementEntries(const std::vector<CsvRow>& rows,
                                      const StatementLayout& layout, LedgerMonth reference) {
  StatementReading reading;
  const size_t first = layout.headerRow ? *layout.headerRow + 1 : 0;
  std::optional<StatementDate> latest;
  // Nearly every row after the header is an entry.
  reading.entries.reserve(rows.size() - std::min(first, rows.size()));
  for (size_t at = first; at < rows.size(); ++at) {
    const CsvRow& row = rows[at];
    std::optional<StatementDate> date;
    std::u16string description;
    for (size_t column = 0; column < row.size(); ++column) {
      const ColumnRole role = layout.RoleOf(column);
      if (role == ColumnRole::Date && !date) {
        date = ReadStatementDate(row[column]);
      } else if (role == ColumnRole::Text) {
        const std::u16string_view part = TrimmedText(row[column]);
        if (part.empty()) continue;
        if (!description.empty()) description.push_back(u' ');
        description.append(part);
      }
    }
    const auto amount = AmountOf(row, layout);
    if (!date || !amount) {
      reading.unreadableRows.push_back(at);
      continue;
    }
    if (date->year != 0 && (!latest || *date > *latest)) latest = date;
    reading.entries.push_back({at, *date, std::move(description), amount->first, amount->second});
  }
  for (StatementEntry& entry : reading.entries) {
    if (entry.date.year != 0) continue;
    if (latest) {
      entry.date.year = YearBefore(entry.date, *latest);
      continue;
    }
    const std::u16string typed = TwoDigits(static_cast<int16_t>(entry.date.month)) + u"/" +
                                 TwoDigits(static_cast<int16_t>(entry.date.day));
    const int year =
        ReadPlainDigits(YearForTypedDate(typed, reference), 4).value_or(reference.year);
    // 2/29 of a year that has none goes back to the leap year before.
    entry.date.year = YearBefore(entry.date, {year, 12, 31});
  }
  return reading;
}

}  // namespace velmora
