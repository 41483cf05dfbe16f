#include "core/import/prepared_statement.h"

#include "core/files/line_file.h"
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
    if (auto roles = FindRememberedRoles(layoutMemory, prepared.rows[*prepared.layout.headerRow])) {
      prepared.layout.roles = std::move(*roles);
      prepared.remembered = true;
    }
  }
  prepared.preview = PreviewImport(prepared.rows, prepared.layout, setting, targets);
  return prepared;
}

ImportPreview PreviewNamedEntries(const NamedEntries& named, const ImportSetting& setting,
                                  const TargetLedgers& targets, const CategoryTable& table) {
  return PreviewEntries(RowsOfNamedEntries(named, table), setting, targets);
}

ImportSetting ReadImportSetting(const std::filesystem::path& rulesFile, const LedgerFolder& folder,
                                LedgerMonth thisMonth, LedgerMonth yearReference,
                                const CategoryTable& table) {
  ImportSetting setting;
  setting.rules = ParseImportRules(ReadWholeFile(rulesFile).value_or(std::string()));
  setting.history = ReadCategoryHistory(folder, thisMonth);
  setting.yearReference = yearReference;
  for (const Category& category : table.categories) {
    std::u16string& kind = category.code[0] == u'0' ? setting.defaults.in : setting.defaults.out;
    if (kind.empty()) kind = category.code;
  }
  return setting;
}

}  // namespace velmora
