#include <algorithm>
#include <array>
#include <cstring>

#include "core/encoding/cp932.h"
#include "core/files/line_file.h"
#include "core/ledger/ledger.h"
#include "core/ledger/windows_form.h"

namespace velmora {
namespace {

// Enough room for the lines of a file broken by CR LF or LF; files broken by lone CRs
// only grow the vector as they go.
size_t LineFeedCount(std::string_view bytes) {
  return static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
}

// The positions of the names of the lines' codes: 0 for no name, k + 1 for the table's k-th
// category. Codes repeat on nearly every line, so the table's answer for each code of up to
// three bytes is remembered by those bytes.
class NameLookup {
 public:
  explicit NameLookup(const CategoryTable& table) : table_(table) {}

  uint32_t NameOf(std::string_view codeBytes) {
    if (codeBytes.size() > 3) return Find(codeBytes);
    auto key = static_cast<uint32_t>(codeBytes.size() + 1);
    for (size_t i = 0; i < codeBytes.size(); ++i) {
      key |= static_cast<uint32_t>(static_cast<unsigned char>(codeBytes[i])) << (8 * (i + 1));
    }
    Slot& slot = slots_[(key * 2654435761u) >> (32 - kSlotBits)];
    if (slot.key != key) slot = {key, Find(codeBytes)};
    return slot.name;
  }

 private:
  static constexpr int kSlotBits = 8;
  struct Slot {
    uint32_t key = 0;  // 0 for none: a key holds the code's length plus one
    uint32_t name = 0;
  };

  uint32_t Find(std::string_view codeBytes) {
    code_.clear();
    DecodeCp932Into(codeBytes, code_);
    const std::optional<size_t> index = table_.Find(code_);
    return index ? static_cast<uint32_t>(*index + 1) : 0;
  }

  const CategoryTable& table_;
  std::u16string code_;
  std::array<Slot, 1 << kSlotBits> slots_{};
};

// The code field of a line: the text between its first and second comma.
std::string_view CodeBytes(std::string_view line) {
  const size_t first = line.find(',');
  if (first == std::string_view::npos) return {};
  const std::string_view rest = line.substr(first + 1);
  return rest.substr(0, rest.find(','));
}

// Tells whether a stretch of the bytes holds a lead byte of a form Windows does not write.
// Stretches are asked for in ascending order, so each byte's next place is searched once.
class OtherFormScan {
 public:
  explicit OtherFormScan(std::string_view bytes) : bytes_(bytes) {
    for (size_t i = 0; i < kOtherFormLeads.size(); ++i) next_[i] = Find(i, 0);
  }

  bool AnyIn(size_t begin, size_t end) {
    bool any = false;
    for (size_t i = 0; i < kOtherFormLeads.size(); ++i) {
      if (next_[i] < begin) next_[i] = Find(i, begin);
      any = any || next_[i] < end;
    }
    return any;
  }

 private:
  size_t Find(size_t lead, size_t from) const {
    const void* found =
        std::memchr(bytes_.data() + from, kOtherFormLeads[lead], bytes_.size() - from);
    return found == nullptr ? bytes_.size()
                            : static_cast<size_t>(static_cast<const char*>(found) - bytes_.data());
  }

  std::string_view bytes_;
  std::array<size_t, kOtherFormLeads.size()> next_{};
};

}  // namespace

Ledger Ledger::Parse(std::string fileBytes, const CategoryTable& table) {
  Ledger ledger;
  ledger.loaded_ = std::move(fileBytes);
  for (const Category& category : table.categories) ledger.names_.push_back(category.name);
  const std::string_view bytes = ledger.loaded_;
  ledger.records_.reserve(LineFeedCount(bytes) + 1);
  NameLookup names(table);
  OtherFormScan otherForms(bytes);
  WindowsFormRewriter rewriter;
  ForEachLine(bytes, [&](std::string_view line) {
    if (line.empty()) return;
    const auto offset = static_cast<size_t>(line.data() - bytes.data());
    if (otherForms.AnyIn(offset, offset + line.size())) {
      if (const std::optional<std::string_view> rewritten = rewriter.Rewrite(line)) {
        ledger.Append(*rewritten, names.NameOf(CodeBytes(*rewritten)));
        return;
      }
    }
    ledger.records_.push_back(
        {offset, static_cast<uint32_t>(line.size()), names.NameOf(CodeBytes(line))});
  });
  return ledger;
}

}  // namespace velmora
