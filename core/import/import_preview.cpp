/*
 * Builds the import preview: entries become rows, rows get categories, and the result is checked
 * against the ledgers the rows would go to. Both entry points share PreviewEntries, so statements
 * read by a layout and those without one are treated alike.
 */
#include "core/import/import_preview.h"

#include <set>

#include "core/import/import_routing.h"
#include "core/import/statement_entries.h"

namespace velmora {

// The Ledger is held by reference and must outlive this object.
TargetLedgers::TargetLedgers(std::filesystem::path openLedger, const Ledger& open,
                             LedgerFolder folder)
    : openLedger_(std::move(openLedger)), open_(open), folder_(std::move(folder)) {}

DuplicateCheck TargetLedgers::KnownEntries(const std::vector<ImportRow>& rows) const {
  DuplicateCheck known;
  const OpenLedgerShare share(openLedger_);
  std::set<LedgerMonth> months;
  bool open = false;
  // Unticked rows count too; the set makes each month's ledger be read once however many rows fall
  // into it.
  for (const ImportRow& row : rows) {
    if (share.Takes(row.Month())) {
      open = true;
    } else {
      months.insert(row.Month());
    }
  }
  if (open) {
    for (size_t at = 0; at < open_.size(); ++at) known.AddLine(open_.LineBytes(at));
  }
  for (const LedgerMonth month : months) {
    folder_.Read(month, [&](std::string_view lines) {
      known.AddLedger(lines);
      return true;
    });
  }
  return known;
}

ImportPreview PreviewEntries(std::vector<ImportRow> rows, const ImportSetting& setting,
                             const TargetLedgers& targets) {
  AssignCategories(rows, setting.rules, setting.history, setting.defaults);
  // Marking must follow the categories, since a rule may replace the text to be compared or
  // exclude the row.
  targets.KnownEntries(rows).Mark(rows);
  return {std::move(rows), {}};
}

ImportPreview PreviewImport(const std::vector<CsvRow>& rows, const StatementLayout& layout,
                            const ImportSetting& setting, const TargetLedgers& targets) {
  StatementReading reading = ReadStatementEntries(rows, layout, setting.yearReference);
  ImportPreview preview =
      PreviewEntries(RowsOfEntries(std::move(reading.entries)), setting, targets);
  preview.unreadableRows = std::move(reading.unreadableRows);
  return preview;
}

}  // namespace velmora
