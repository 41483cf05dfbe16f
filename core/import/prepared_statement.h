#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "core/categories/category_table.h"
#include "core/folder/ledger_folder.h"
#include "core/import/column_layout.h"
#include "core/import/csv_rows.h"
#include "core/import/import_preview.h"
#include "core/import/named_entries.h"
#include "core/import/statement_encoding.h"
#include "core/program/program_files.h"

namespace velmora {

// A statement's bytes read as the import window shows them at first: a CSV's rows with the
// layout remembered for its header or else guessed, or a QIF's entries, which need none; and
// the preview of either. Made in one call, so that a large statement can be made off the
// window thread.
struct PreparedStatement {
  std::optional<NamedEntries> named;  // a QIF's entries; then there are no rows
  std::vector<CsvRow> rows;
  StatementLayout layout;
  bool remembered = false;  // the layout is the one remembered for the header
  ImportPreview preview;
};

// `layoutMemory` is the file of remembered layouts.
PreparedStatement PrepareStatement(std::string_view bytes, StatementEncoding encoding,
                                   std::string_view layoutMemory, const ImportSetting& setting,
                                   const TargetLedgers& targets, const CategoryTable& table);

// The rows of a QIF's or OFX's entries, sorted and checked.
ImportPreview PreviewNamedEntries(const NamedEntries& named, const ImportSetting& setting,
                                  const TargetLedgers& targets, const CategoryTable& table);

// The setting a statement is first compared with: the rules of the rules file, the history of
// the folder's months up to `thisMonth`, and the default categories offered (see
// default_memory.h).
ImportSetting ReadImportSetting(const ProgramFiles& files, const LedgerFolder& folder,
                                LedgerMonth thisMonth, LedgerMonth yearReference,
                                const CategoryTable& table);

}  // namespace velmora
