#include "core/ledger/entry_order.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "core/ledger/ledger_line.h"
#include "core/ledger/packed_date.h"

namespace velmora {
namespace {

std::string_view DateOf(const Ledger& ledger, size_t index) {
  return LedgerLine(ledger.LineBytes(index)).Fields().date;
}

bool DateBefore(const Ledger& ledger, size_t a, uint32_t keyA, size_t b, uint32_t keyB) {
  if (keyA != kNotPacked && keyB != kNotPacked) return keyA < keyB;
  return DateOf(ledger, a) < DateOf(ledger, b);
}

// The first position in [from, ledger.size()) whose date does not satisfy `before`, for a
// `before` that holds for a leading run of the dates.
template <typename Before>
size_t PartitionPoint(const Ledger& ledger, size_t from, Before&& before) {
  size_t low = from;
  size_t high = ledger.size();
  while (low < high) {
    const size_t middle = low + (high - low) / 2;
    if (before(DateOf(ledger, middle))) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

}  // namespace

bool IsInDateOrder(const Ledger& ledger) {
  uint32_t previous = ledger.empty() ? 0 : ledger.PackedDate(0);
  for (size_t i = 1; i < ledger.size(); ++i) {
    const uint32_t key = ledger.PackedDate(i);
    if (DateBefore(ledger, i, key, i - 1, previous)) return false;
    previous = key;
  }
  return true;
}

bool InDateOrderAround(const Ledger& ledger, size_t at) {
  const auto before = [&ledger](size_t a, size_t b) {
    return DateBefore(ledger, a, ledger.PackedDate(a), b, ledger.PackedDate(b));
  };
  return !(at > 0 && before(at, at - 1)) && !(at + 1 < ledger.size() && before(at + 1, at));
}

Permutation SortByDate(Ledger& ledger) {
  const Permutation byPackedDate = ledger.SortByPackedDate();
  size_t packed = ledger.size();
  while (packed > 0 && ledger.PackedDate(packed - 1) == kNotPacked) --packed;
  if (packed == ledger.size()) return byPackedDate;
  // The dates that are not packed, now after the others, are sorted by their bytes and merged
  // in; a packed date and another never have the same bytes, so merging keeps every run of
  // equal dates in the order it had.
  Permutation merged(ledger.size());
  std::iota(merged.begin(), merged.end(), uint32_t{0});
  const auto before = [&ledger](uint32_t a, uint32_t b) {
    return DateOf(ledger, a) < DateOf(ledger, b);
  };
  const auto others = merged.begin() + static_cast<ptrdiff_t>(packed);
  std::stable_sort(others, merged.end(), before);
  std::inplace_merge(merged.begin(), others, merged.end(), before);
  ledger.Reorder(merged);
  Permutation order(merged.size());
  for (size_t k = 0; k < merged.size(); ++k) order[k] = byPackedDate[merged[k]];
  return order;
}

Permutation Inverse(const Permutation& order) {
  Permutation inverse(order.size());
  for (size_t k = 0; k < order.size(); ++k) inverse[order[k]] = static_cast<uint32_t>(k);
  return inverse;
}

size_t PositionAfter(const Permutation& order, size_t before) {
  return static_cast<size_t>(std::find(order.begin(), order.end(), before) - order.begin());
}

size_t DatedPosition(const Ledger& sorted, std::string_view date, size_t wanted) {
  const size_t low = PartitionPoint(sorted, 0, [date](std::string_view d) { return d < date; });
  const size_t high =
      PartitionPoint(sorted, low, [date](std::string_view d) { return !(date < d); });
  return std::clamp(wanted, low, high);
}

}  // namespace velmora
