#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "core/folder/ledger_folder.h"
#include "core/import/category_history.h"
#include "core/import/column_layout.h"
#include "core/import/csv_rows.h"
#include "core/import/duplicate_check.h"
#include "core/import/import_categories.h"
#include "core/import/import_row.h"
#include "core/import/import_rules.h"
#include "core/ledger/ledger.h"

namespace velmora {

// The ledgers a statement goes into, as the duplicate check reads them: the open ledger's
// entries in memory (its unsaved changes included), the other months from the folder.
class TargetLedgers {
 public:
  // `openLedger` is the open ledger's file (empty when it has none) and `open` its entries;
  // `folder` the folder of months the other rows go to.
  TargetLedgers(std::filesystem::path openLedger, const Ledger& open, LedgerFolder folder);

  const std::filesystem::path& openLedger() const { return openLedger_; }
  const LedgerFolder& folder() const { return folder_; }

  // The entries of the ledgers the rows go to, as RouteRows routes them.
  DuplicateCheck KnownEntries(const std::vector<ImportRow>& rows) const;

 private:
  std::filesystem::path openLedger_;
  const Ledger& open_;
  LedgerFolder folder_;
};

// What the preview compares a statement's rows with, besides the target ledgers.
struct ImportSetting {
  std::vector<ImportRule> rules;
  CategoryHistory history;
  DefaultCodes defaults;
  // The month whose year a date without one takes, in a statement without a full date.
  LedgerMonth yearReference;
};

struct ImportPreview {
  std::vector<ImportRow> rows;
  std::vector<size_t> unreadableRows;
};

// The statement's rows as the import window shows them: read by the layout, sorted into
// categories, and checked against the ledgers they go to.
ImportPreview PreviewImport(const std::vector<CsvRow>& rows, const StatementLayout& layout,
                            const ImportSetting& setting, const TargetLedgers& targets);

// The rows of other entries (QIF, OFX) that need no layout, sorted and checked in the same way.
ImportPreview PreviewEntries(std::vector<ImportRow> rows, const ImportSetting& setting,
                             const TargetLedgers& targets);

}  // namespace velmora
