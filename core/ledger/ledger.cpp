#include "core/ledger/ledger.h"

#include <algorithm>

#include "core/encoding/cp932.h"
#include "core/ledger/packed_date.h"
#include "core/ledger/stable_radix_sort.h"

namespace velmora {

std::string_view Ledger::BytesAt(uint64_t place, uint32_t length) const {
  if ((place & kAdded) == 0) return std::string_view(*loaded_).substr(place, length);
  return std::string_view(added_).substr(place & ~kAdded, length);
}

std::string_view Ledger::LineBytes(size_t index) const {
  const Record& record = records_[index];
  return BytesAt(record.Place(), LengthOf(record));
}

EntryFieldBytes Ledger::FieldBytes(size_t index) const {
  return LedgerLine(LineBytes(index)).Fields();
}

std::u16string Ledger::Line(size_t index) const { return DecodeCp932(LineBytes(index)); }
std::u16string Ledger::Date(size_t index) const { return DecodeCp932(FieldBytes(index).date); }
std::u16string Ledger::Code(size_t index) const { return DecodeCp932(FieldBytes(index).code); }
std::u16string Ledger::Description(size_t index) const {
  return DecodeCp932(FieldBytes(index).description);
}
std::u16string Ledger::Amount(size_t index) const { return DecodeCp932(FieldBytes(index).amount); }

uint32_t Ledger::PackedDate(size_t index) const { return PackDate(LineBytes(index)); }

void Ledger::Append(std::string_view line, uint32_t name) {
  const uint64_t place = kAdded | added_.size();
  added_.append(line);
  // An empty line takes a byte too, so that the next line's place is its own.
  if (line.empty()) added_.push_back('\0');
  AddRecord(place, line, name);
}

uint32_t Ledger::NameIndex(std::u16string_view name) {
  const auto found = std::find(names_.begin(), names_.end(), name);
  if (found != names_.end()) return static_cast<uint32_t>(found - names_.begin());
  names_.emplace_back(name);
  return static_cast<uint32_t>(names_.size() - 1);
}

void Ledger::Insert(size_t index, std::string_view line, std::u16string_view name) {
  Append(line, NameIndex(name));
  std::rotate(records_.begin() + static_cast<ptrdiff_t>(index), records_.end() - 1, records_.end());
}

void Ledger::Remove(size_t index) {
  records_.erase(records_.begin() + static_cast<ptrdiff_t>(index));
}

void Ledger::Reorder(std::span<const uint32_t> order) {
  decltype(records_) reordered;
  reordered.reserve(order.size());
  for (const uint32_t from : order) reordered.push_back(records_[from]);
  records_.swap(reordered);
}

Permutation Ledger::SortByPackedDate() {
  // Packed once for the sort, and let go of after it: kept, they would cost a third of the
  // records' memory again for as long as the ledger is open.
  std::vector<uint32_t, HugePageAllocator<uint32_t>> dates(records_.size());
  for (size_t i = 0; i < records_.size(); ++i) dates[i] = PackedDate(i);
  // A record travels with its date and where it came from, so that the sort reads each of
  // them once from start to end and writes the new order straight.
  struct Item {
    Record record;
    uint32_t key;
    uint32_t from;
  };
  const size_t count = records_.size();
  decltype(records_) records(count);
  Permutation order(count);
  StableRadixSort<Item>(
      count, [&dates](size_t i) { return dates[i]; },
      [this, &dates](size_t i) {
        return Item{records_[i], dates[i], static_cast<uint32_t>(i)};
      },
      [&](size_t k, const Item& item) {
        records[k] = item.record;
        order[k] = item.from;
      });
  records_.swap(records);
  return order;
}

}  // namespace velmora
