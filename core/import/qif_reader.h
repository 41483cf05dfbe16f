#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/categories/category_table.h"
#include "core/import/import_row.h"
#include "core/import/statement_entries.h"

namespace velmora {

// A transaction of a QIF file, or one split of it.
struct QifEntry {
  StatementEntry entry;
  std::u16string category;  // the L or S line: "食費" or "Food:Groceries"; empty for none
};

struct QifReading {
  std::vector<QifEntry> entries;
  size_t unreadable = 0;  // records of a bank, cash or card account without a date or amount
};

// The transactions of the bank, cash and card accounts of a QIF text (!Type:Bank, !Type:Cash,
// !Type:CCard), as other cash books export them: D the date (2026/10/14, 2026-10-14,
// 10/14/2026, 10/14'26, 10/14/26, 14.10.2026), T or U the amount (negative money out), P the
// payee and M the memo (joined by a blank as the description), L the category. A record with
// split lines (S category, E memo, $ amount) gives one entry a split. Records of other types
// (investments, the account list, memorised transactions) are passed over.
QifReading ReadQif(std::u16string_view text);

// Tells a QIF text by its first line, a "!" header such as "!Type:Bank" or "!Account".
bool LooksLikeQif(std::u16string_view text);

// The rows of the QIF's entries, each whose category names a category of the table of the
// same kind (by its whole name, or by its last part after ":") taking that category's code.
std::vector<ImportRow> RowsOfQif(QifReading reading, const CategoryTable& table);

}  // namespace velmora
