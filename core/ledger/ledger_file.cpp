#include "core/ledger/ledger_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "core/encoding/cp932.h"
#include "core/files/atomic_file.h"
#include "core/files/line_file.h"
#include "core/files/mapped_file.h"
#include "core/text/number_conversion.h"

namespace velmora {
namespace {

// Enough room for the lines of a file broken by CR LF or LF; files broken by lone CRs
// only grow the vector as they go.
size_t LineFeedCount(std::string_view bytes) {
  return static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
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

// The category names of the lines' codes. Codes repeat on nearly every line, so the table's
// answer for each code of up to three bytes is remembered by those bytes.
class NameLookup {
 public:
  explicit NameLookup(const CategoryTable& table) : table_(table) {}

  const std::u16string& NameOf(std::string_view codeBytes) {
    if (codeBytes.size() > 3) return Find(codeBytes);
    auto key = static_cast<uint32_t>(codeBytes.size() + 1);
    for (size_t i = 0; i < codeBytes.size(); ++i) {
      key |= static_cast<uint32_t>(static_cast<unsigned char>(codeBytes[i])) << (8 * (i + 1));
    }
    Slot& slot = slots_[(key * 2654435761u) >> (32 - kSlotBits)];
    if (slot.key != key) slot = {key, &Find(codeBytes)};
    return *slot.name;
  }

 private:
  static constexpr int kSlotBits = 8;
  struct Slot {
    uint32_t key = 0;  // 0 for none: a key holds the code's length plus one
    const std::u16string* name = nullptr;
  };

  const std::u16string& Find(std::string_view codeBytes) {
    code_.clear();
    DecodeCp932Into(codeBytes, code_);
    const std::optional<size_t> index = table_.Find(code_);
    return index ? table_.categories[*index].name : noName_;
  }

  const CategoryTable& table_;
  const std::u16string noName_;
  std::u16string code_;
  std::array<Slot, 1 << kSlotBits> slots_{};
};

}  // namespace

std::vector<Entry> ParseLedger(std::string_view cp932Bytes, const CategoryTable& table) {
  std::vector<Entry> entries;
  entries.reserve(LineFeedCount(cp932Bytes) + 1);
  NameLookup names(table);
  // Decoding into one buffer and copying out gives each line a string of its exact size.
  std::u16string decoded;
  ForEachLine(cp932Bytes, [&](std::string_view line) {
    if (line.empty()) return;
    decoded.clear();
    DecodeCp932Into(line, decoded);
    entries.push_back(Entry::FromLine(std::u16string(decoded), names.NameOf(CodeBytes(line))));
  });
  return entries;
}

std::optional<std::vector<Entry>> ReadLedgerFile(const std::filesystem::path& file,
                                                 const CategoryTable& table) {
  const std::optional<MappedFile> mapped = MappedFile::Open(file);
  if (!mapped) return std::nullopt;
  return ParseLedger(mapped->bytes(), table);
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
