#include "core/ledger/ledger_file.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/files/atomic_file.h"
#include "core/files/line_file.h"
#include "core/text/number_conversion.h"

namespace velmora {

std::optional<Ledger> ReadLedgerFile(const std::filesystem::path& file,
                                     const CategoryTable& table) {
  std::optional<std::string> bytes = ReadWholeFile(file);
  if (!bytes) return std::nullopt;
  return Ledger::Parse(std::move(*bytes), table);
}

std::string FormatLedger(const Ledger& ledger) {
  constexpr std::string_view kBreak = "\r\n";
  size_t size = 0;
  for (const Ledger::Record& record : ledger.records_) size += record.length + kBreak.size();
  std::string bytes;
  bytes.reserve(size);
  const std::string_view loaded = ledger.loaded_;
  const auto followedByBreak = [&loaded, kBreak](uint64_t end) {
    return loaded.substr(std::min<uint64_t>(end, loaded.size()), kBreak.size()) == kBreak;
  };
  const std::vector<Ledger::Record>& records = ledger.records_;
  for (size_t i = 0; i < records.size();) {
    const uint64_t start = records[i].offset;
    uint64_t end = start + records[i].length;
    if (start >= loaded.size() || !followedByBreak(end)) {
      bytes.append(ledger.BytesAt(start, records[i].length)).append(kBreak);
      ++i;
      continue;
    }
    // [start, end) ends in a line whose break follows it in the loaded bytes.
    for (++i; i < records.size() && records[i].offset == end + kBreak.size() &&
              followedByBreak(records[i].offset + records[i].length);
         ++i) {
      end = records[i].offset + records[i].length;
    }
    bytes.append(loaded.substr(start, end + kBreak.size() - start));
  }
  return bytes;
}

SaveOutcome WriteLedgerFile(const std::filesystem::path& file, const Ledger& ledger) {
  return WriteFileAtomically(file, FormatLedger(ledger)) ? SaveOutcome::Saved
                                                         : SaveOutcome::WriteFailed;
}

bool MonthHasChanged(const Ledger& ledger, int currentMonth) {
  if (ledger.empty()) return false;
  const std::u16string date = ledger.Date(ledger.size() - 1);
  const std::optional<int64_t> month =
      ReadWholeNumber(std::u16string_view(date).substr(std::min<size_t>(5, date.size()), 2));
  return month && *month != currentMonth;
}

}  // namespace velmora
