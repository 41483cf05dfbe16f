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

// The positions of items (a packed date in the upper half, a position in the lower) in the
// order of their dates, stably: a least significant digit radix sort, a byte of the date a
// pass, that skips the bytes in which every date agrees (a month's ledger differs in the day
// alone), and whose last pass writes the positions themselves.
SortBuffer<size_t> PositionsByDate(SortBuffer<uint64_t> items) {
  constexpr int kDateBytes = 4;
  const auto byteOf = [](uint64_t item, int pass) {
    return static_cast<size_t>(item >> (32 + 8 * pass) & 0xFF);
  };
  const auto positionOf = [](uint64_t item) { return static_cast<size_t>(item & UINT32_MAX); };
  std::array<std::array<size_t, 256>, kDateBytes> counts{};
  for (const uint64_t item : items) {
    for (int pass = 0; pass < kDateBytes; ++pass) ++counts[pass][byteOf(item, pass)];
  }
  std::vector<int> passes;
  for (int pass = 0; pass < kDateBytes; ++pass) {
    if (!items.empty() && counts[pass][byteOf(items.front(), pass)] != items.size()) {
      passes.push_back(pass);
    }
  }
  SortBuffer<size_t> positions(items.size());
  if (passes.empty()) {
    std::transform(items.begin(), items.end(), positions.begin(), positionOf);
    return positions;
  }
  SortBuffer<uint64_t> sorted(passes.size() > 1 ? items.size() : 0);
  for (const int pass : passes) {
    std::array<size_t, 256>& count = counts[static_cast<size_t>(pass)];
    size_t start = 0;
    for (size_t& bucket : count) start += std::exchange(bucket, start);
    if (pass == passes.back()) {
      for (const uint64_t item : items) positions[count[byteOf(item, pass)]++] = positionOf(item);
    } else {
      for (const uint64_t item : items) sorted[count[byteOf(item, pass)]++] = item;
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

void SortByDate(Ledger& ledger) {
  SortBuffer<uint64_t> packed;
  std::vector<size_t> others;
  packed.reserve(ledger.size());
  for (size_t i = 0; i < ledger.size(); ++i) {
    const uint32_t key = ledger.PackedDate(i);
    if (key == kNotPacked) {
      others.push_back(i);
    } else {
      packed.push_back(uint64_t{key} << 32 | i);
    }
  }
  SortBuffer<size_t> order = PositionsByDate(std::move(packed));
  if (!others.empty()) {
    const auto before = [&ledger](size_t a, size_t b) {
      return DateOf(ledger, a) < DateOf(ledger, b);
    };
    std::stable_sort(others.begin(), others.end(), before);
    // A packed date and another never have the same bytes, so merging keeps every run of equal
    // dates in the order it had.
    SortBuffer<size_t> merged(order.size() + others.size());
    std::merge(order.begin(), order.end(), others.begin(), others.end(), merged.begin(), before);
    order.swap(merged);
  }
  ledger.Reorder(order);
}

size_t DatedPosition(const Ledger& sorted, std::string_view date, size_t wanted) {
  const size_t low = PartitionPoint(sorted, 0, [date](std::string_view d) { return d < date; });
  const size_t high =
      PartitionPoint(sorted, low, [date](std::string_view d) { return !(date < d); });
  return std::clamp(wanted, low, high);
}

}  // namespace velmora
