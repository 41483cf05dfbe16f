/*
 * Joins payee and memo into a description and turns named entries into import rows, with a
 * category code where the table has a category of that name and kind.
 */
#include "core/import/named_entries.h"

namespace velmora {

std::u16string JoinedDescription(const std::u16string& payee, const std::u16string& memo) {
  if (payee.empty()) return memo;
  if (memo.empty()) return payee;
  return payee + u" " + memo;
}

std::vector<ImportRow> RowsOfNamedEntries(NamedEntries reading, const CategoryTable& table) {
  std::vector<StatementEntry> entries;
  // Copied, not moved: the names in `reading` are matched to the rows by index afterwards.
  for (NamedEntry& qif : reading.entries) entries.push_back(qif.entry);
  std::vector<ImportRow> rows = RowsOfEntries(std::move(entries));
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::u16string& name = reading.entries[i].category;
    if (name.empty()) continue;
    const size_t colon = name.rfind(u':');
    const std::u16string last = colon == name.npos ? name : name.substr(colon + 1);
    // The first fitting category in table order wins; a whole name has no precedence over a last
    // part.
    for (const Category& category : table.categories) {
      const bool kind = (category.code[0] == u'0') == rows[i].entry.income;
      if (kind && (category.name == name || category.name == last)) {
        rows[i].code = category.code;
        rows[i].source = CategorySource::Statement;
        break;
      }
    }
  }
  return rows;
}

}  // namespace velmora
