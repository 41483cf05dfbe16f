#include <array>

#include "core/encoding/cp932.h"
#include "core/encoding/windows_form.h"
#include "core/ledger/ledger.h"
#include "core/ledger/ledger_line.h"

namespace velmora {
namespace {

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

}  // namespace

// Puts the lines of the loaded bytes into the ledger's records as they come in.
class Ledger::LineIntake {
 public:
  LineIntake(Ledger& ledger, const CategoryTable& table) : ledger_(ledger), names_(table) {
    for (const Category& category : table.categories) ledger_.names_.push_back(category.name);
  }

  // Takes the lines of the loaded bytes from `from` on, which end in a whole line.
  void TakeFrom(size_t from) {
    const std::string_view bytes = *ledger_.loaded_;
    LedgerLineCutter cutter(bytes.substr(from));
    for (LedgerLine line; cutter.Next(line);) {
      const std::string_view lineBytes = line.Bytes();
      if (lineBytes.empty()) continue;
      if (line.MayHoldOtherForm()) {
        if (const std::optional<std::string_view> rewritten = rewriter_.Rewrite(lineBytes)) {
          ledger_.Append(*rewritten, names_.NameOf(LedgerLine(*rewritten).Fields().code));
          continue;
        }
      }
      const EntryCommas& commas = line.Commas();
      const std::string_view code =
          commas.first < commas.second
              ? lineBytes.substr(commas.first + 1, commas.second - commas.first - 1)
              : std::string_view();
      ledger_.AddRecord(static_cast<uint64_t>(lineBytes.data() - bytes.data()), lineBytes,
                        names_.NameOf(code));
    }
  }

 private:
  Ledger& ledger_;
  NameLookup names_;
  WindowsFormRewriter rewriter_;
};

// Room for lines of 20 bytes and more, the shortest an entry typed in the main window takes;
// room that is never used costs no memory until it is written to.
void Ledger::Reserve(size_t fileSize) {
  records_.reserve(fileSize / 20 + 1);
  dates_.reserve(fileSize / 20 + 1);
}

Ledger Ledger::Parse(std::string_view fileBytes, const CategoryTable& table) {
  Ledger ledger;
  ledger.loaded_->assign(fileBytes);
  ledger.Reserve(fileBytes.size());
  LineIntake(ledger, table).TakeFrom(0);
  return ledger;
}

std::optional<Ledger> Ledger::Read(LineBlockReader& reader, const CategoryTable& table) {
  Ledger ledger;
  // Each block is cut while it is fresh in the cache, and the file's bytes are written once.
  ledger.loaded_->reserve(reader.ExpectedSize());
  ledger.Reserve(reader.ExpectedSize());
  LineIntake intake(ledger, table);
  for (std::string_view block = reader.NextBlock(); !block.empty(); block = reader.NextBlock()) {
    const size_t from = ledger.loaded_->size();
    ledger.loaded_->append(block);
    intake.TakeFrom(from);
  }
  if (reader.Failed()) return std::nullopt;
  return ledger;
}

}  // namespace velmora
