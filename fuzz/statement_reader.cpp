// A statement's bytes through every step of the reading: no crash, and every entry read is a
// day of the calendar after the header with a description the ledger can take or a mark
// that it cannot.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/encoding/cp932.h"
#include "core/import/column_layout.h"
#include "core/import/csv_rows.h"
#include "core/import/import_row.h"
#include "core/import/statement_date.h"
#include "core/import/statement_encoding.h"
#include "core/import/statement_entries.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<CsvRow> rows =
      ReadCsvRows(DecodeStatement(bytes, StatementEncoding::Automatic).text);
  const StatementLayout layout = GuessLayout(rows);
  const StatementReading reading = ReadStatementEntries(rows, layout, {2026, 12});
  if (reading.entries.size() + reading.unreadableRows.size() +
          (layout.headerRow ? *layout.headerRow + 1 : 0) !=
      rows.size()) {
    __builtin_trap();
  }
  for (const ImportRow& row : RowsOfEntries(reading.entries)) {
    const StatementEntry& entry = row.entry;
    if (entry.row >= rows.size() || (layout.headerRow && entry.row <= *layout.headerRow)) {
      __builtin_trap();
    }
    if (ReadStatementDate(StoredDate(entry.date)) != entry.date) __builtin_trap();
    if (row.text.find(u',') != std::u16string::npos) __builtin_trap();
    if (row.verdict != RowVerdict::NeedsEdit && !EncodeCp932(row.text)) __builtin_trap();
  }
  return 0;
}
