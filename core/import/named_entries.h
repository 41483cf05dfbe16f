#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/categories/category_table.h"
#include "core/import/import_row.h"
#include "core/import/statement_entries.h"

namespace velmora {

// An entry of a file that names its fields (QIF, OFX), with the category name it gives.
struct NamedEntry {
  StatementEntry entry;
  std::u16string category;  // the L or S line: "食費" or "Food:Groceries"; empty for none
};

struct NamedEntries {
  std::vector<NamedEntry> entries;
  size_t unreadable = 0;  // transactions without a date or amount
};

// The payee and the memo as one description, joined by a blank when both are given.
std::u16string JoinedDescription(const std::u16string& payee, const std::u16string& memo);

// The rows of the entries, each whose category names a category of the table of the
// same kind (by its whole name, or by its last part after ":") taking that category's code.
std::vector<ImportRow> RowsOfNamedEntries(NamedEntries reading, const CategoryTable& table);

}  // namespace velmora
