/*
 * Learns from past ledgers which category code each description was given, and answers with the
 * most frequent one. AddLedger folds the descriptions itself, while MostFrequent expects its
 * argument folded already, as the lookup is exact. ReadCategoryHistory feeds in the months in
 * calendar order, so that ties go to the more recent use.
 */
#include "core/import/category_history.h"

#include "core/encoding/cp932.h"
#include "core/files/line_file.h"
#include "core/ledger/ledger_line.h"
#include "core/text/comparison_form.h"

namespace velmora {

void CategoryHistory::AddLedger(std::string_view ledgerBytes) {
  ForEachLine(ledgerBytes, [&](std::string_view line) {
    const EntryFieldBytes fields = LedgerLine(line).Fields();
    if (fields.code.empty()) return;
    const std::u16string code = DecodeCp932(fields.code);
    std::vector<CodeCount>& counts =
        byDescription_[ComparisonForm(DecodeCp932(fields.description))];
    // Runs on across descriptions and ledgers, so a larger lastSeen means an entry added later.
    ++seen_;
    for (CodeCount& known : counts) {
      if (known.code == code) {
        ++known.count;
        known.lastSeen = seen_;
        return;
      }
    }
    counts.push_back({code, 1, seen_});
  });
}

std::optional<std::u16string> CategoryHistory::MostFrequent(std::u16string_view foldedDescription,
                                                            bool income) const {
  const auto found = byDescription_.find(std::u16string(foldedDescription));
  if (found == byDescription_.end()) return std::nullopt;
  const CodeCount* best = nullptr;
  for (const CodeCount& known : found->second) {
    if ((known.code[0] == u'0') != income) continue;
    // Of two codes counted 3 times each and last seen at 40 and 52, the one at 52 wins.
    if (!best || known.count > best->count ||
        (known.count == best->count && known.lastSeen > best->lastSeen)) {
      best = &known;
    }
  }
  if (!best) return std::nullopt;
  return best->code;
}

CategoryHistory ReadCategoryHistory(const LedgerFolder& folder, LedgerMonth last) {
  LedgerMonth first = last;
  // Eleven steps, since `last` is itself one of the twelve months: December 2026 leads back to
  // January 2026. At 0000/01 there is no previous month and `first` stays there.
  for (int back = 1; back < kHistoryMonths; ++back) {
    if (const std::optional<LedgerMonth> previous = first.Previous()) first = *previous;
  }
  CategoryHistory history;
  for (const LedgerMonth month : folder.Months()) {
    if (month < first || month > last) continue;
    // Blocks end at line ends, so no entry is split between two calls of AddLedger.
    folder.Read(month, [&](std::string_view lines) {
      history.AddLedger(lines);
      return true;
    });
  }
  return history;
}

}  // namespace velmora
