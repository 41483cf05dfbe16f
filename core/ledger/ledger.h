#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/categories/category_table.h"
#include "core/files/line_block_reader.h"
#include "core/ledger/entry.h"
#include "core/memory/huge_page_allocator.h"
#include "core/memory/huge_page_bytes.h"

namespace velmora {

// A reordering of the entries: the entry at order[k] goes to position k. Positions are
// 32-bit, as the lengths of the lines are.
using Permutation = std::vector<uint32_t, HugePageAllocator<uint32_t>>;

// The entries of a ledger, kept as the CP932 lines they are stored as. A loaded ledger owns
// its file's bytes whole and notes where each entry's line stands in them, so that loading
// costs no decoding and saving no encoding; a field is decoded when it is asked for. Entries
// put in later keep their lines in a second buffer that only grows: a removed entry drops its
// note, not its bytes. Entries are addressed by their 0-based position.
class Ledger {
 public:
  // A loaded file's bytes, in huge pages, read into place.
  using FileBytes = HugePageBytes;

  Ledger() = default;

  // The entries of a ledger file's bytes in the order of its lines, each with its category
  // name looked up in `table` once (empty when the code is in no category); a name never
  // changes afterwards. Empty lines carry no data and are skipped. Every line keeps its own
  // bytes, so that a character CP932 gives two codes keeps the code its file has.
  static Ledger Parse(std::string_view fileBytes, const CategoryTable& table);
  // The same of the bytes the reader gives; nothing when the file cannot be read whole or
  // holds more bytes than a record can place (512 GiB).
  static std::optional<Ledger> Read(LineBlockReader& reader, const CategoryTable& table);

  // The bytes of the file the ledger was loaded from, as they were read (empty when it was
  // not loaded). They never change once loaded, so another thread may read them while the
  // ledger changes, and holding them keeps them when the ledger is replaced.
  std::shared_ptr<const FileBytes> LoadedFileBytes() const { return loaded_; }

  // Of the lines loaded, how many were not of an entry's form (LedgerLine::HasEntryForm):
  // they are entries all the same, kept as they are.
  size_t LoadedLinesNotEntries() const { return loadedLinesNotEntries_; }

  size_t size() const { return records_.size(); }
  bool empty() const { return records_.empty(); }

  std::string_view LineBytes(size_t index) const;
  EntryFieldBytes FieldBytes(size_t index) const;
  std::u16string Line(size_t index) const;
  std::u16string Date(size_t index) const;
  std::u16string Code(size_t index) const;
  std::u16string Description(size_t index) const;
  std::u16string Amount(size_t index) const;
  const std::u16string& Name(size_t index) const { return names_[NameOf(records_[index])]; }
  // PackDate of the entry's line, for the date order.
  uint32_t PackedDate(size_t index) const;

  // Puts in the entry stored as `line` (CP932, without a line break) before the entry at
  // `index`; `index` == size() appends it.
  void Insert(size_t index, std::string_view line, std::u16string_view name);
  void Remove(size_t index);
  // Puts the entries in the order `order` gives: the entry at order[k] goes to position k.
  // `order` holds every position once; positions are 32-bit, as the lengths of the lines are.
  void Reorder(std::span<const uint32_t> order);
  // Puts the entries in the order of their PackedDate, stably, and gives the reordering
  // applied: as kNotPacked is above every packed date, the entries without one go last, in the
  // order they had.
  Permutation SortByPackedDate();

  // Calls `append` with the pieces of bytes that make the ledger's file, in order: each
  // entry's line, then CR LF.
  template <typename AppendPiece>
  void ForEachFilePiece(AppendPiece&& append) const;

 private:
  // Eight bytes, since a million of them are written at every load: the commas of a line are
  // found again when its fields are asked for. The line's place, its length and its name share
  // one number; the rare length or name too large for its bits is kept aside by the place,
  // which no two records share.
  //
  // Memory, not speed: a ledger is to stay within 1.5 times its file's size. On 99 MB of
  // 3,000,000 shuffled lines, after the first add has sorted it, the ledger holds 1.40 times
  // the file with these records and 1.63 times with plain ones of 16 bytes (place, length and
  // name each in a field of its own); the load takes about as long either way
  // (bench_ledger_memory_probe, bench_ledger_file_bench ReadLedger/1000000).
  // ledger_record_test.cpp checks the lengths and names kept aside.
  struct Record {
    static constexpr int kLengthBits = 16;
    static constexpr int kNameBits = 8;
    static constexpr uint64_t kLengthAside = (uint64_t{1} << kLengthBits) - 1;
    static constexpr uint64_t kNameAside = (uint64_t{1} << kNameBits) - 1;

    uint64_t Place() const { return bits >> (kLengthBits + kNameBits); }
    uint64_t LengthBits() const { return bits >> kNameBits & kLengthAside; }
    uint64_t NameBits() const { return bits & kNameAside; }

    uint64_t bits = 0;
  };

  // A place in the loaded bytes, or with kAdded set in the added ones: a flag and not a place
  // past the loaded bytes, since a line is added while they are still read. The places take
  // the bits the length and name leave.
  static constexpr uint64_t kAdded = uint64_t{1} << (63 - Record::kLengthBits - Record::kNameBits);

  class LineIntake;
  void Reserve(size_t fileSize);

  std::string_view BytesAt(uint64_t place, uint32_t length) const;
  void Append(std::string_view line, uint32_t name);
  void AddRecord(uint64_t place, std::string_view line, uint32_t name);
  uint32_t LengthOf(const Record& record) const {
    const uint64_t length = record.LengthBits();
    return length == Record::kLengthAside ? longLengths_.at(record.Place())
                                          : static_cast<uint32_t>(length);
  }
  uint32_t NameOf(const Record& record) const {
    const uint64_t name = record.NameBits();
    return name == Record::kNameAside ? farNames_.at(record.Place()) : static_cast<uint32_t>(name);
  }
  uint32_t NameIndex(std::u16string_view name);

  // The two large buffers of a loaded ledger, in huge pages. The loaded bytes are shared with
  // whoever reads them off the window thread.
  std::shared_ptr<FileBytes> loaded_ = std::make_shared<FileBytes>();
  std::string added_;
  std::vector<Record, HugePageAllocator<Record>> records_;
  // By place: the lengths and names that do not fit a record's bits.
  std::unordered_map<uint64_t, uint32_t> longLengths_;
  std::unordered_map<uint64_t, uint32_t> farNames_;
  size_t loadedLinesNotEntries_ = 0;
  // Every name an entry has; the first is the empty name of a code in no category.
  std::vector<std::u16string> names_ = {std::u16string()};
};

}  // namespace velmora

#include "core/ledger/ledger_inl.h"
