/*
 * Splits the ticked rows between the open ledger and the ledgers of other months, words the
 * question about those months, and writes them. RouteRows only prepares encoded lines; of the
 * functions here, AddToMonths alone changes ledgers. OpenLedgerShare decides the split here and in
 * TargetLedgers::KnownEntries, so rows are checked against the same ledgers they are later added
 * to.
 */
#include "core/import/import_routing.h"

#include <algorithm>
#include <map>

#include "core/import/statement_date.h"
#include "core/ledger/entry.h"
#include "core/text/ascii_text.h"

namespace velmora {

// The second initializer reads month_, so month_ must stay declared before everyMonth_. Without a
// file, month_ is empty and equals no month, so Takes refuses every row.
OpenLedgerShare::OpenLedgerShare(const std::filesystem::path& openLedger)
    : month_(openLedger.empty() ? std::nullopt : LedgerMonth::FromFileName(openLedger)),
      everyMonth_(!openLedger.empty() && !month_) {}

ImportRouting RouteRows(const std::vector<ImportRow>& rows, const std::filesystem::path& openLedger,
                        const CategoryTable& table) {
  std::vector<const ImportRow*> ticked;
  for (const ImportRow& row : rows) {
    if (row.ticked) ticked.push_back(&row);
  }
  // The stable sort keeps rows of one date in statement order. Pointers are sorted, so the
  // caller's rows stay in place, and they are valid only while `rows` is unchanged.
  std::stable_sort(ticked.begin(), ticked.end(), [](const ImportRow* a, const ImportRow* b) {
    return a->entry.date < b->entry.date;
  });
  const OpenLedgerShare share(openLedger);

  ImportRouting routing;
  // The map's order by month is what puts the batches in calendar order.
  std::map<LedgerMonth, std::vector<NewEntry>> others;
  for (const ImportRow* row : ticked) {
    std::optional<std::string> line = EncodeEntryLine(StoredDate(row->entry.date), row->code,
                                                      row->text, DecimalText(row->entry.amount));
    if (!line) continue;
    // A code the table does not hold still gives an entry, with an empty category name.
    const std::optional<size_t> category = table.Find(row->code);
    NewEntry entry{std::move(*line),
                   category ? table.categories[*category].name : std::u16string()};
    if (share.Takes(row->Month())) {
      routing.open.push_back(std::move(entry));
    } else {
      others[row->Month()].push_back(std::move(entry));
    }
  }
  for (auto& [month, entries] : others) routing.others.push_back({month, std::move(entries)});
  return routing;
}

std::u16string OtherMonthsQuestion(const LedgerFolder& folder,
                                   const std::vector<MonthBatch>& batches) {
  // Needs at least one batch to read as a sentence.
  std::u16string question;
  for (const MonthBatch& batch : batches) {
    if (!question.empty()) question += u"、";
    const std::u16string name = folder.FileOf(batch.month).filename().u16string();
    question += name + u" に " + DecimalText(static_cast<int64_t>(batch.entries.size())) + u" 件";
  }
  return question + u"を追加します。よろしいですか？";
}

std::vector<MonthFailure> AddToMonths(const LedgerFolder& folder,
                                      const std::vector<MonthBatch>& batches,
                                      const CategoryTable& table, const SaveChoices& choices) {
  std::vector<MonthFailure> failures;
  for (const MonthBatch& batch : batches) {
    const std::optional<DocumentSave> outcome =
        folder.Add(batch.month, batch.entries, table, choices);
    // An empty outcome also compares unequal to Saved, so a month whose file could not be read is
    // listed as well.
    if (outcome != DocumentSave::Saved) failures.push_back({batch.month, outcome});
  }
  return failures;
}

}  // namespace velmora
