/*
 * Loads a ledger from its file and streams it back, handing out the file's fingerprint on request,
 * and compares the last entry's month with the current one.
 */
#include "core/ledger/ledger_file.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/files/line_file.h"
#include "core/text/number_conversion.h"

namespace velmora {

std::optional<Ledger> ReadLedgerFile(const std::filesystem::path& file, const CategoryTable& table,
                                     std::optional<FileFingerprint>* read) {
  std::optional<LineBlockReader> reader =
      LineBlockReader::Open(file, LineBlockReader::Fingerprinting::Take);
  if (!reader) return std::nullopt;
  std::optional<Ledger> ledger = Ledger::Read(*reader, table);
  // Set even when the ledger could not be read whole; a file that does not open leaves `read`
  // untouched.
  if (read) *read = reader->Fingerprint();
  return ledger;
}

SaveResult WriteLedgerFile(const std::filesystem::path& file, const Ledger& ledger,
                           const SaveFile::Options& options,
                           std::optional<FileFingerprint>* written) {
  return SaveFile::Save(
      file,
      [&ledger](ByteSink& sink) {
        ledger.ForEachFilePiece([&sink](std::string_view piece) { sink.Append(piece); });
      },
      options, written);
}

bool MonthHasChanged(const Ledger& ledger, int currentMonth) {
  if (ledger.empty()) return false;
  const std::u16string date = ledger.Date(ledger.size() - 1);
  const std::optional<int64_t> month =
      ReadWholeNumber(std::u16string_view(date).substr(std::min<size_t>(5, date.size()), 2));
  return month && *month != currentMonth;
}

}  // namespace velmora
