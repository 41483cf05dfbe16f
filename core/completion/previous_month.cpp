/*
 * Derives the name of the previous month's ledger from a ledger's own name and fills a completion
 * index from the two files, older month first.
 */
#include "core/completion/previous_month.h"

#include <string>

#include "core/files/line_file.h"
#include "core/text/ascii_text.h"

namespace velmora {

std::optional<std::filesystem::path> PreviousMonthLedger(const std::filesystem::path& ledger) {
  const std::u16string name = ledger.filename().u16string();
  // Ten characters are six digits and the four of the extension, so the loop below stays within
  // the name.
  if (name.size() != 10 || !EqualsIgnoringAsciiCase(std::u16string_view(name).substr(6), u".vlm")) {
    return std::nullopt;
  }
  int digits[6];
  for (size_t i = 0; i < 6; ++i) {
    if (name[i] < u'0' || name[i] > u'9') return std::nullopt;
    digits[i] = name[i] - u'0';
  }
  int year = digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3];
  int month = digits[4] * 10 + digits[5];
  if (month < 1 || month > 12) return std::nullopt;
  if (--month == 0) {
    month = 12;
    --year;
  }
  // Reached with -1 only for January of year 0000, which has no four-digit year before it.
  if (year < 0) return std::nullopt;
  std::string previous = std::to_string(year);
  // to_string gives no leading zeros, so the year 987 is filled up to 0987.
  previous.insert(0, 4 - std::min<size_t>(4, previous.size()), '0');
  previous += month < 10 ? "0" : "";
  previous += std::to_string(month);
  // The extension keeps the letter case the ledger's name has.
  previous += ledger.extension().string();
  return ledger.parent_path() / previous;
}

CompletionIndex LoadCompletionIndex(const std::filesystem::path& ledger,
                                    std::string_view ledgerBytes) {
  CompletionIndex index;
  if (const std::optional<std::filesystem::path> previous = PreviousMonthLedger(ledger)) {
    if (const std::optional<std::string> bytes = ReadWholeFile(*previous)) {
      index.LearnLedgerBytes(*bytes);
    }
  }
  // Learned second, so that for a description found in both months this ledger's code replaces the
  // older one, while the uses add up.
  index.LearnLedgerBytes(ledgerBytes);
  return index;
}

CompletionIndex LoadCompletionIndex(const std::filesystem::path& ledger) {
  // An unreadable ledger is passed on as empty bytes, so the previous month is still learned.
  return LoadCompletionIndex(ledger, ReadWholeFile(ledger).value_or(std::string()));
}

}  // namespace velmora
