/*
 * Fills one completion index from two ledgers, the older month first, so for a description in both
 * the current ledger's code wins while the uses add up.
 */
#include "core/completion/previous_month.h"

#include <string>

#include "core/files/line_file.h"
#include "core/folder/ledger_folder.h"

namespace velmora {

CompletionIndex LoadCompletionIndex(const std::filesystem::path& ledger,
                                    std::string_view ledgerBytes) {
  CompletionIndex index;
  const std::optional<LedgerMonth> month = LedgerMonth::FromFileName(ledger);
  // A file name that gives no month, or a month without a previous one, leaves only the ledger's
  // own entries.
  if (const std::optional<LedgerMonth> previous = month ? month->Previous() : std::nullopt) {
    index.LearnLedgerBlocks([&](const CompletionIndex::LearnBlock& learn) {
      LedgerFolder(ledger.parent_path()).Read(*previous, [&learn](std::string_view lines) {
        learn(lines);
        return true;
      });
    });
  }
  index.LearnLedgerBytes(ledgerBytes);
  return index;
}

CompletionIndex LoadCompletionIndex(const std::filesystem::path& ledger) {
  return LoadCompletionIndex(ledger, ReadWholeFile(ledger).value_or(std::string()));
}

}  // namespace velmora
