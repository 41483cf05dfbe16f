#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/categories/category_table.h"
#include "core/document/ledger_document.h"
#include "core/folder/ledger_folder.h"
#include "core/import/import_row.h"

namespace velmora {

// Which rows the open ledger takes: when its file is named yyyymm.vlm, the rows of that
// month; when it is named otherwise, every row; when it has no file, none.
class OpenLedgerShare {
 public:
  explicit OpenLedgerShare(const std::filesystem::path& openLedger);
  bool Takes(LedgerMonth month) const { return everyMonth_ || month == month_; }

 private:
  std::optional<LedgerMonth> month_;
  bool everyMonth_ = false;
};

// The ticked rows of one month that is not open, as its ledger stores them.
struct MonthBatch {
  LedgerMonth month;
  std::vector<NewEntry> entries;
};

// Where the ticked rows go: those of the open ledger's month into its document, the others
// into the ledgers of their months in the folder.
struct ImportRouting {
  std::vector<NewEntry> open;
  std::vector<MonthBatch> others;  // in calendar order
};

// Routes the ticked rows, each in date order, to the open ledger (whose file is `openLedger`,
// empty when it has none) as OpenLedgerShare has it, and the others to their months. Each
// entry's category name is the table's. A row whose text CP932 cannot hold goes nowhere; the window
// never ticks one.
ImportRouting RouteRows(const std::vector<ImportRow>& rows, const std::filesystem::path& openLedger,
                        const CategoryTable& table);

// The question asked before months that are not open are written:
// "202611.vlm に 8 件、202612.vlm に 20 件を追加します。よろしいですか？"
std::u16string OtherMonthsQuestion(const LedgerFolder& folder,
                                   const std::vector<MonthBatch>& batches);

// The months whose ledger could not be written, with how; those not listed were saved.
struct MonthFailure {
  LedgerMonth month;
  std::optional<DocumentSave> outcome;  // nothing: the month's file could not be read
};

// Adds each batch to its month's ledger (LedgerFolder::Add: backup, changed-on-disk check,
// atomic save; a missing file is made). A failed month stops no other.
std::vector<MonthFailure> AddToMonths(const LedgerFolder& folder,
                                      const std::vector<MonthBatch>& batches,
                                      const CategoryTable& table, const SaveChoices& choices);

}  // namespace velmora
