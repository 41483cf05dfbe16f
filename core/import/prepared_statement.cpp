/*
 * Turns a statement's bytes into a preview by one of two paths: QIF text goes through its named
 * entries, other text through CSV rows and a column layout. ReadImportSetting gathers the rules,
 * history and defaults that such a preview is made with.
 */
#include "core/import/prepared_statement.h"

#include "core/files/line_file.h"
#include "core/import/default_memory.h"
#include "core/import/layout_memory.h"
#include "core/import/qif_reader.h"

namespace velmora {

PreparedStatement PrepareStatement(std::string_view bytes, StatementEncoding encoding,
                                   std::string_view layoutMemory, const ImportSetting& setting,
                                   const TargetLedgers& targets, const CategoryTable& table) {
  PreparedStatement prepared;
  const std::u16string text = DecodeStatement(bytes, encoding).text;
  if (LooksLikeQif(text)) {
    // A QIF names its fields itself: there are no columns to give roles.
    prepared.named = ReadQif(text);
    prepared.preview = PreviewNamedEntries(*prepared.named, setting, targets, table);
    return prepared;
  }
  prepared.rows = ReadCsvRows(text);
  prepared.layout = GuessLayout(prepared.rows);
  if (prepared.layout.headerRow) {
    // The header row is the key to the memory, so without one the guess stands. Only the roles are
    // replaced; the rest of the guessed layout is kept. This must happen before the preview, which
    // is built from the layout.
    if (auto roles = FindRememberedRoles(layoutMemory, prepared.rows[*prepared.layout.headerRow])) {
      prepared.layout.roles = std::move(*roles);
      prepared.remembered = true;
    }
  }
  prepared.preview = PreviewImport(prepared.rows, prepared.layout, setting, targets);
  return prepared;
}

// The entries are copied for RowsOfNamedEntries, so the same ones can be previewed again under
// another setting.
ImportPreview PreviewNamedEntries(const NamedEntries& named, const ImportSetting& setting,
                                  const TargetLedgers& targets, const CategoryTable& table) {
  return PreviewEntries(RowsOfNamedEntries(named, table), setting, targets);
}

ImportSetting ReadImportSetting(const ProgramFiles& files, const LedgerFolder& folder,
                                LedgerMonth thisMonth, LedgerMonth yearReference,
                                const CategoryTable& table) {
  ImportSetting setting;
  // When the file yields no bytes, the setting simply has no rules.
  setting.rules =
      ParseImportRules(ReadWholeFile(files.CategoryRulesFile()).value_or(std::string()));
  setting.history = ReadCategoryHistory(folder, thisMonth);
  setting.yearReference = yearReference;
  setting.defaults = OfferedDefaults(
      table,
      FindRememberedDefaults(ReadWholeFile(files.ImportLayoutsFile()).value_or(std::string())));
  return setting;
}

}  // namespace velmora
