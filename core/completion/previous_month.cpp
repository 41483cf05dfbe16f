#include "core/completion/previous_month.h"

#include <string>

#include "core/files/line_file.h"
#include "core/folder/ledger_month.h"

namespace velmora {

std::optional<std::filesystem::path> PreviousMonthLedger(const std::filesystem::path& ledger) {
  const std::optional<LedgerMonth> month = LedgerMonth::FromFileName(ledger);
  const std::optional<LedgerMonth> previous = month ? month->Previous() : std::nullopt;
  if (!previous) return std::nullopt;
  // The extension keeps the letter case the ledger's name has.
  return ledger.parent_path() /
         std::filesystem::path(previous->FileName()).replace_extension(ledger.extension());
}

CompletionIndex LoadCompletionIndex(const std::filesystem::path& ledger,
                                    std::string_view ledgerBytes) {
  CompletionIndex index;
  if (const std::optional<std::filesystem::path> previous = PreviousMonthLedger(ledger)) {
    if (const std::optional<std::string> bytes = ReadWholeFile(*previous)) {
      index.LearnLedgerBytes(*bytes);
    }
  }
  index.LearnLedgerBytes(ledgerBytes);
  return index;
}

CompletionIndex LoadCompletionIndex(const std::filesystem::path& ledger) {
  return LoadCompletionIndex(ledger, ReadWholeFile(ledger).value_or(std::string()));
}

}  // namespace velmora
