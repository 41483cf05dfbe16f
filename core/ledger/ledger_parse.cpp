#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "core/encoding/cp932.h"
#include "core/files/read_ahead.h"
#include "core/ledger/ledger.h"
#include "core/ledger/ledger_block_cutter.h"
#include "core/ledger/ledger_line.h"

namespace velmora {
namespace {

// The positions of the names of the lines' codes: 0 for no name, k + 1 for the table's k-th
// category. Codes repeat on nearly every line, so the table's answer for each code of up to
// three bytes is remembered by those bytes.
//
// Speed: the load of 1,000,000 lines takes 10.7 ms with it, 31.4 ms asking the table for each
// line's decoded code and 23.0 ms remembering the answers in a std::unordered_map by the
// code's bytes (bench_ledger_file_bench ReadLedger/1000000, medians of 3 runs by turns, load
// average 9 to 12 on 15 cores). ledger_file_test.cpp checks the names against the table's.
class NameLookup {
 public:
  explicit NameLookup(const CategoryTable& table) : table_(table) {}

  // `commaFollows`: the byte after the code is a comma of the same line, so that four bytes
  // may be read from the code's start.
  uint32_t NameOf(std::string_view codeBytes, bool commaFollows = false) {
    if (codeBytes.size() > 3) return Find(codeBytes);
    auto key = static_cast<uint32_t>(codeBytes.size() + 1);
    if (codeBytes.size() == 3 && commaFollows) {
      // The program's own codes: one load instead of a loop on every line, the shift dropping
      // the comma, which the little-endian load puts in the top byte.
      static_assert(std::endian::native == std::endian::little);
      uint32_t fourBytes = 0;
      std::memcpy(&fourBytes, codeBytes.data(), sizeof fourBytes);
      key |= fourBytes << 8;
    } else {
      for (size_t i = 0; i < codeBytes.size(); ++i) {
        key |= static_cast<uint32_t>(static_cast<unsigned char>(codeBytes[i])) << (8 * (i + 1));
      }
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

  // Takes the lines of the loaded bytes in [from, to), which end in a whole line.
  void Take(size_t from, size_t to) {
    const std::string_view bytes = *ledger_.loaded_;
    cutter_.ForEachLine(bytes.substr(from, to - from), [this, bytes](const LedgerLine& line) {
      const std::string_view lineBytes = line.Bytes();
      if (lineBytes.empty()) return true;
      if (!line.HasEntryForm()) ++ledger_.loadedLinesNotEntries_;
      const EntryCommas& commas = line.Commas();
      const std::string_view code =
          commas.first < commas.second
              ? lineBytes.substr(commas.first + 1, commas.second - commas.first - 1)
              : std::string_view();
      ledger_.AddRecord(static_cast<uint64_t>(lineBytes.data() - bytes.data()), lineBytes,
                        names_.NameOf(code, commas.second < lineBytes.size()));
      return true;
    });
  }

 private:
  Ledger& ledger_;
  NameLookup names_;
  LedgerBlockCutter cutter_;
};

// Room for lines of 20 bytes and more, the shortest an entry typed in the main window takes;
// room that is never used costs no memory until it is written to.
void Ledger::Reserve(size_t fileSize) { records_.reserve(fileSize / 20 + 1); }

Ledger Ledger::Parse(std::string_view fileBytes, const CategoryTable& table) {
  Ledger ledger;
  ledger.loaded_->Append(fileBytes);
  ledger.Reserve(fileBytes.size());
  LineIntake(ledger, table).Take(0, fileBytes.size());
  return ledger;
}

std::optional<Ledger> Ledger::Read(LineBlockReader& reader, const CategoryTable& table) {
  // As much as a plain copy of a file reads at once, and small enough for the bytes read to
  // be cut while they are fresh in the cache.
  constexpr size_t kReadSize = 128 * 1024;
  // Below it a thread to read ahead costs more than the cutting it overlaps.
  constexpr size_t kReadAheadFrom = 4 * 1024 * 1024;
  Ledger ledger;
  FileBytes& loaded = *ledger.loaded_;
  // One byte past the file's size, so that the read that finds its end needs no more room.
  loaded.Room(reader.ExpectedSize() + 1);
  ledger.Reserve(reader.ExpectedSize());
  LineIntake intake(ledger, table);
  size_t cut = 0;  // the bytes before it are taken
  const auto takeRead = [&](size_t got) {
    // Only the new bytes are looked at, and the one before them: a CR that ended the last
    // read may have been waiting for its LF.
    const size_t from = std::max(cut, loaded.size() - (loaded.size() > 0 ? 1 : 0));
    loaded.Grow(got);
    const size_t whole =
        LineBlockReader::WholeLinesLength(loaded.data() + from, loaded.size() - from);
    if (whole == 0) return;
    intake.Take(cut, from + whole);
    cut = from + whole;
  };
  if (reader.ExpectedSize() >= kReadAheadFrom) {
    // The file's size as it was opened, into room that is already there, so that the bytes
    // never move while they are read; what a growing file has beyond it is read below.
    const ReadAhead ahead(reader, loaded.Room(reader.ExpectedSize()), reader.ExpectedSize());
    for (size_t read; (read = ahead.Wait(loaded.size())) > loaded.size();) {
      takeRead(std::min(read - loaded.size(), kReadSize));
    }
  }
  while (true) {
    const size_t room = std::clamp<size_t>(loaded.capacity() - loaded.size(), 1, kReadSize);
    const size_t got = reader.ReadInto(loaded.Room(room), room);
    if (got == 0) break;
    takeRead(got);
  }
  if (reader.Failed() || loaded.size() >= kAdded) return std::nullopt;
  intake.Take(cut, loaded.size());
  return ledger;
}

}  // namespace velmora
