#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/folder/ledger_month.h"
#include "core/import/statement_entries.h"

namespace velmora {

// Where a row's category came from.
enum class CategorySource {
  None,       // no category of the row's kind was found
  Statement,  // the statement's own category of that name (QIF)
  Rule,
  History,
  Default,
  Chosen,  // picked by the user in the import window
};

// Why a row is not ticked for import, when it is not.
enum class RowVerdict {
  New,
  Duplicate,  // the ledger holds the same date, amount and description already
  Similar,    // the ledger holds the same amount within three days under another description
  Excluded,   // a rule leaves it out
  NeedsEdit,  // its description holds a character that the ledger cannot store
};

// A statement's entry on its way into a ledger, as the import window shows it.
struct ImportRow {
  StatementEntry entry;
  // The description as it will be stored (ledger_text.h), and whether a character of the
  // statement's was replaced by its CP932 neighbour.
  std::u16string text;
  bool textReplaced = false;
  std::u16string code;
  CategorySource source = CategorySource::None;
  RowVerdict verdict = RowVerdict::New;
  // For Similar: the entry of the ledger it resembles, "10/05 スーパー 2,180".
  std::u16string resembles;
  bool ticked = true;

  LedgerMonth Month() const { return {entry.date.year, entry.date.month}; }
};

// The rows of the statement's entries, each described by ToLedgerText, unticked when its
// text needs an edit.
std::vector<ImportRow> RowsOfEntries(std::vector<StatementEntry> entries);

// What the window's 理由 column says of the row: why it is unticked ("重複",
// "似た項目: 10/05 スーパー 2,180 と同じ金額"), or where its category came from ("規則", "履歴",
// "既定").
std::u16string ReasonText(const ImportRow& row);

// The window's counts: "取り込む 28 件 / 重複 3 件 / 除外 2 件 / 読めない行 5 件", with
// " / 似た項目 N 件" after 重複 when N rows are similar to an entry. A row counts by its
// verdict, also when the user has ticked it.
std::u16string CountsText(const std::vector<ImportRow>& rows, size_t unreadable);

}  // namespace velmora
