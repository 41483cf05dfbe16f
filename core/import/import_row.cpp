/*
 * Turns statement entries into the rows of the import window and words what the window says about
 * them. The verdict and source that RowsOfEntries, AssignCategories and DuplicateCheck::Mark leave
 * in a row are what ReasonText and CountsText read, so both describe the row as it stands when
 * they are called.
 */
#include "core/import/import_row.h"

#include "core/import/ledger_text.h"
#include "core/text/ascii_text.h"

namespace velmora {

std::vector<ImportRow> RowsOfEntries(std::vector<StatementEntry> entries) {
  std::vector<ImportRow> rows;
  rows.reserve(entries.size());
  for (StatementEntry& entry : entries) {
    // The description must be read before the entry is moved into the row below.
    LedgerText text = ToLedgerText(entry.description);
    ImportRow row;
    row.entry = std::move(entry);
    row.text = std::move(text.text);
    row.textReplaced = text.replaced;
    // Being unticked, such a row is skipped by DuplicateCheck::Mark and RouteRows.
    if (!text.storable) {
      row.verdict = RowVerdict::NeedsEdit;
      row.ticked = false;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::u16string ReasonText(const ImportRow& row) {
  // A verdict other than New hides the source of the category: a Duplicate sorted by a rule reads
  // "重複", not "規則".
  switch (row.verdict) {
    case RowVerdict::Duplicate:
      return u"重複";
    case RowVerdict::Similar:
      return u"似た項目: " + row.resembles + u" と同じ金額";
    case RowVerdict::Excluded:
      return u"除外";
    case RowVerdict::NeedsEdit:
      return u"保存できない文字";
    case RowVerdict::New:
      break;
  }
  switch (row.source) {
    case CategorySource::Statement:
      return u"明細";
    case CategorySource::Rule:
      return u"規則";
    case CategorySource::History:
      return u"履歴";
    case CategorySource::Default:
      return u"既定";
    case CategorySource::Chosen:
      return u"選択";
    case CategorySource::None:
      break;
  }
  return u"区分なし";
}

// The counts need not add up to the number of rows: a NeedsEdit row that is not ticked appears in
// none of them. Unreadable rows have no ImportRow, so their number is passed in.
std::u16string CountsText(const std::vector<ImportRow>& rows, size_t unreadable) {
  size_t ticked = 0, duplicates = 0, similar = 0, excluded = 0;
  for (const ImportRow& row : rows) {
    if (row.ticked) ++ticked;
    if (row.verdict == RowVerdict::Duplicate) ++duplicates;
    if (row.verdict == RowVerdict::Similar) ++similar;
    if (row.verdict == RowVerdict::Excluded) ++excluded;
  }
  const auto count = [](size_t n) { return DecimalText(static_cast<int64_t>(n)); };
  std::u16string text = u"取り込む " + count(ticked) + u" 件 / 重複 " + count(duplicates) + u" 件";
  // Most statements have none: the line stays as short as it was without them.
  if (similar > 0) text += u" / 似た項目 " + count(similar) + u" 件";
  return text + u" / 除外 " + count(excluded) + u" 件 / 読めない行 " + count(unreadable) + u" 件";
}

}  // namespace velmora
