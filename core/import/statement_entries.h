#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/folder/ledger_month.h"
#include "core/import/column_layout.h"
#include "core/import/csv_rows.h"
#include "core/import/statement_date.h"

namespace velmora {

// A statement row that reads as an entry.
struct StatementEntry {
  size_t row = 0;  // its place among the statement's rows
  StatementDate date;
  // The Text columns joined with a blank, as the statement wrote them.
  std::u16string description;
  // As the ledger stores it: what was spent or received; a card's refund is a negative
  // amount spent, so that it lowers its category's spending.
  int32_t amount = 0;
  bool income = false;
};

struct StatementReading {
  std::vector<StatementEntry> entries;
  // The rows after the header that are no entries: a card holder's row, a subtotal, a total.
  std::vector<size_t> unreadableRows;
};

// The entries of the rows by the layout: a row is an entry when its date cell reads as a date
// and its amount as a number; the amount's direction comes from its column (Out, In, or
// Amount read by amountIsSpending). A date without a year takes the year that puts it nearest
// before the statement's latest full date; when no row has a full date, the year the main
// window gives a date typed without one, nearest to `reference` (YearForTypedDate).
StatementReading ReadStatementEntries(const std::vector<CsvRow>& rows,
                                      const StatementLayout& layout, LedgerMonth reference);

}  // namespace velmora
