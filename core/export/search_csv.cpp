/*
 * Turns search hits into CSV bytes: a header row, then one row per hit in the order of `hits`,
 * each cut from its CP932 ledger line and decoded.
 */
#include "core/export/search_csv.h"

#include "core/encoding/cp932.h"
#include "core/export/csv_writer.h"
#include "core/export/entries_csv.h"
#include "core/ledger/ledger_line.h"

namespace velmora {

std::string SearchHitsCsv(const SearchResults& hits, const CategoryTable& table) {
  CsvWriter csv;
  csv.AddRow({u"日付", u"区分コード", u"区分名", u"内訳", u"金額", u"ファイル"});
  for (size_t row = 0; row < hits.size(); ++row) {
    const std::string_view line = hits.Line(row);
    const EntryFieldBytes fields = CutEntryLine(line, FindEntryCommas(line));
    const std::u16string code = DecodeCp932(fields.code);
    // A code the table lacks still gets its row, with an empty name.
    const std::optional<size_t> category = table.Find(ToCodeField(code));
    // Widened char by char below, which suits ASCII names only.
    const std::string file = hits.Month(row).FileName();
    csv.AddRow({DecodeCp932(fields.date), code,
                category ? table.categories[*category].name : std::u16string(),
                DecodeCp932(fields.description), CsvAmount(DecodeCp932(fields.amount)),
                std::u16string(file.begin(), file.end())});
  }
  return csv.Bytes();
}

}  // namespace velmora
