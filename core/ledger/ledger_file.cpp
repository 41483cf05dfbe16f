#include "core/ledger/ledger_file.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/encoding/cp932.h"
#include "core/files/atomic_file.h"
#include "core/files/line_file.h"
#include "core/text/number_conversion.h"

namespace velmora {
namespace {

// Enough room for the lines of a file broken by CR LF or LF; files broken by lone CRs
// only grow the vector as they go.
size_t LineFeedCount(std::string_view bytes) {
  size_t count = 0;
  const char* cursor = bytes.data();
  const char* const end = cursor + bytes.size();
  while (cursor < end) {
    const void* found = std::memchr(cursor, '\n', static_cast<size_t>(end - cursor));
    if (found == nullptr) break;
    ++count;
    cursor = static_cast<const char*>(found) + 1;
  }
  return count;
}

// The code field of a line, cut on its bytes. A comma byte never belongs to a double-byte
// character and a lead byte before it decodes as invalid on its own, so the field decodes
// to exactly the text the decoded line holds between its first and second comma.
std::string_view CodeBytes(std::string_view line) {
  const size_t first = line.find(',');
  if (first == std::string_view::npos) return {};
  const std::string_view rest = line.substr(first + 1);
  return rest.substr(0, rest.find(','));
}

}  // namespace

std::vector<Entry> ParseLedger(std::string_view cp932Bytes, const CategoryTable& table) {
  std::vector<Entry> entries;
  entries.reserve(LineFeedCount(cp932Bytes) + 1);
  std::u16string code;
  ForEachLine(cp932Bytes, [&](std::string_view bytes) {
    if (bytes.empty()) return;
    code.clear();
    DecodeCp932Into(CodeBytes(bytes), code);
    const std::optional<size_t> category = table.Find(code);
    std::u16string line;
    DecodeCp932Into(bytes, line);
    entries.push_back(Entry::FromLine(
        std::move(line), category ? table.categories[*category].name : std::u16string()));
  });
  return entries;
}

std::optional<std::vector<Entry>> ReadLedgerFile(const std::filesystem::path& file,
                                                 const CategoryTable& table) {
  const std::optional<std::string> bytes = ReadWholeFile(file);
  if (!bytes) return std::nullopt;
  return ParseLedger(*bytes, table);
}

std::optional<std::string> FormatLedger(const std::vector<Entry>& entries) {
  // The most the text can take; pages beyond what is written are never touched.
  size_t room = 0;
  for (const Entry& entry : entries) room += 2 * entry.line().size() + 2;
  std::string bytes;
  bytes.reserve(room);
  for (const Entry& entry : entries) {
    if (!EncodeCp932Into(entry.line(), bytes)) return std::nullopt;
    bytes.append("\r\n");
  }
  return bytes;
}

SaveOutcome WriteLedgerFile(const std::filesystem::path& file, const std::vector<Entry>& entries) {
  const std::optional<std::string> bytes = FormatLedger(entries);
  if (!bytes) return SaveOutcome::Unencodable;
  return WriteFileAtomically(file, *bytes) ? SaveOutcome::Saved : SaveOutcome::WriteFailed;
}

bool MonthHasChanged(const std::vector<Entry>& entries, int currentMonth) {
  if (entries.empty()) return false;
  const std::u16string_view date = entries.back().date();
  const std::optional<int64_t> month =
      ReadWholeNumber(date.substr(std::min<size_t>(5, date.size()), 2));
  return month && *month != currentMonth;
}

}  // namespace velmora
