#include "core/ledger/entry_order.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/ledger/ledger_line.h"
#include "core/ledger/packed_date.h"
#include "core/memory/huge_page_allocator.h"

namespace velmora {
namespace {

std::string_view DateOf(const Ledger& ledger, size_t index) {
  return LedgerLine(ledger.LineBytes(index)).Fields().date;
}

bool DateBefore(const Ledger& ledger, size_t a, uint32_t keyA, size_t b, uint32_t keyB) {
  if (keyA != kNotPacked && keyB != kNotPacked) return keyA < keyB;
  return DateOf(ledger, a) < DateOf(ledger, b);
}

// The sort's buffers hold a number or two for each of a million entries: in huge pages, they
// are set up at a fraction of the cost of ordinary pages.
template <typename T>
using SortBuffer = std::vector<T, HugePageAllocator<T>>;

// The positions of the entries with packed dates, `count` of them, in the order of those dates,
// stably: a least significant digit radix sort, a byte of the date a pass, that skips the bytes
// in which every date agrees (a month's ledger differs in the day alone). The first pass reads
// the ledger's dates themselves and the last one writes the positions: only a sort of several
// passes carries dates and positions along in between.
SortBuffer<uint32_t> PositionsByDate(const Ledger& ledger, size_t count) {
  constexpr int kDateBytes = 4;
  const auto byteOf = [](uint32_t date, int pass) { return size_t{date >> (8 * pass) & 0xFF}; };
  std::array<std::array<size_t, 256>, kDateBytes> counts{};
  uint32_t first = kNotPacked;
  uint32_t differing = 0;
  for (size_t i = 0; i < ledger.size(); ++i) {
    const uint32_t date = ledger.PackedDate(i);
    if (date == kNotPacked) continue;
    if (first == kNotPacked) first = date;
    differing |= date ^ first;
    for (int pass = 0; pass < kDateBytes; ++pass) ++counts[pass][byteOf(date, pass)];
  }
  std::vector<int> passes;
  for (int pass = 0; pass < kDateBytes; ++pass) {
    if (byteOf(differing, pass) != 0) passes.push_back(pass);
  }
  const auto startsOf = [&counts](int pass) -> std::array<size_t, 256>& {
    std::array<size_t, 256>& starts = counts[static_cast<size_t>(pass)];
    size_t start = 0;
    for (size_t& bucket : starts) start += std::exchange(bucket, start);
    return starts;
  };
  SortBuffer<uint32_t> positions(count);
  if (passes.size() <= 1) {
    // One pass or none: straight from the ledger's dates to the positions.
    std::array<size_t, 256> none{};
    std::array<size_t, 256>& starts = passes.empty() ? none : startsOf(passes.front());
    const int pass = passes.empty() ? 0 : passes.front();
    size_t next = 0;
    for (size_t i = 0; i < ledger.size(); ++i) {
      const uint32_t date = ledger.PackedDate(i);
      if (date == kNotPacked) continue;
      positions[passes.empty() ? next++ : starts[byteOf(date, pass)]++] = static_cast<uint32_t>(i);
    }
    return positions;
  }
  SortBuffer<uint64_t> items;
  items.reserve(count);
  for (size_t i = 0; i < ledger.size(); ++i) {
    const uint32_t date = ledger.PackedDate(i);
    if (date != kNotPacked) items.push_back(uint64_t{date} << 32 | i);
  }
  SortBuffer<uint64_t> sorted(count);
  for (const int pass : passes) {
    std::array<size_t, 256>& starts = startsOf(pass);
    const auto bucketOf = [&](uint64_t item) -> size_t& {
      return starts[byteOf(static_cast<uint32_t>(item >> 32), pass)];
    };
    if (pass == passes.back()) {
      for (const uint64_t item : items) positions[bucketOf(item)++] = static_cast<uint32_t>(item);
    } else {
      for (const uint64_t item : items) sorted[bucketOf(item)++] = item;
      items.swap(sorted);
    }
  }
  return positions;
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
  std::vector<uint32_t> others;
  for (size_t i = 0; i < ledger.size(); ++i) {
    if (ledger.PackedDate(i) == kNotPacked) others.push_back(static_cast<uint32_t>(i));
  }
  SortBuffer<uint32_t> order = PositionsByDate(ledger, ledger.size() - others.size());
  if (!others.empty()) {
    const auto before = [&ledger](uint32_t a, uint32_t b) {
      return DateOf(ledger, a) < DateOf(ledger, b);
    };
    std::stable_sort(others.begin(), others.end(), before);
    // A packed date and another never have the same bytes, so merging keeps every run of equal
    // dates in the order it had.
    SortBuffer<uint32_t> merged(order.size() + others.size());
    std::merge(order.begin(), order.end(), others.begin(), others.end(), merged.begin(), before);
    order.swap(merged);
  }
  ledger.Reorder(order);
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
