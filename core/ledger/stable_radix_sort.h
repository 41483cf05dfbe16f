#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/memory/huge_page_allocator.h"

namespace velmora {

// Sorts `count` items stably by their 32-bit `key`: a least significant digit radix sort, a
// byte of the key a pass, that skips the bytes in which every key agrees (the dates of a
// month's ledger differ in their last byte alone, so it is mostly one pass). `keyAt(i)` is the
// key of the i-th item, `read(i)` the item, and `write(k, item)` puts an item at its place k
// in the order. The first pass reads the items and the last one writes them, each from start
// to end, and every pass writes into one stream a byte value: a million items are moved as
// whole items through the passes, never gathered from random places.
//
// Speed: the first add to a ledger of 1,000,000 shuffled lines, which sorts it, takes 7.5 ms
// with this sort and 43.5 ms with std::stable_sort of the positions by their packed dates
// (5.8x; bench_entry_order_bench BM_FirstAdd/out_of_order, medians of 3 runs by turns, load
// average 8 on 15 cores). stable_radix_sort_test.cpp checks it against std::stable_sort.
template <typename Item, typename KeyAt, typename Read, typename Write>
void StableRadixSort(size_t count, KeyAt&& keyAt, Read&& read, Write&& write) {
  constexpr int kKeyBytes = 4;
  const auto byteOf = [](uint32_t key, int pass) { return size_t{key >> (8 * pass) & 0xFF}; };
  // Which bytes differ first, so that only those are counted: counting the bytes in which
  // every key agrees would add one to the same count for each item, each add waiting for the
  // one before.
  const uint32_t first = count == 0 ? 0 : keyAt(0);
  uint32_t differing = 0;
  for (size_t i = 0; i < count; ++i) differing |= keyAt(i) ^ first;
  std::vector<int> passes;
  for (int pass = 0; pass < kKeyBytes; ++pass) {
    if (byteOf(differing, pass) != 0) passes.push_back(pass);
  }
  std::array<std::array<size_t, 256>, kKeyBytes> counts{};
  for (size_t i = 0; i < count; ++i) {
    const uint32_t key = keyAt(i);
    for (const int pass : passes) ++counts[static_cast<size_t>(pass)][byteOf(key, pass)];
  }
  if (passes.empty()) {
    for (size_t i = 0; i < count; ++i) write(i, read(i));
    return;
  }
  // Only a sort of several passes keeps the items in between.
  std::vector<Item, HugePageAllocator<Item>> items(passes.size() > 1 ? count : 0);
  std::vector<Item, HugePageAllocator<Item>> moved(passes.size() > 2 ? count : 0);
  const auto fromItems = [&items](size_t i) { return items[i]; };
  const auto toMoved = [&moved](size_t k, const Item& item) { moved[k] = item; };
  for (size_t p = 0; p < passes.size(); ++p) {
    const int pass = passes[p];
    std::array<size_t, 256>& starts = counts[static_cast<size_t>(pass)];
    size_t start = 0;
    for (size_t& bucket : starts) start += std::exchange(bucket, start);
    const auto scatter = [&](auto&& from, auto&& to) {
      for (size_t i = 0; i < count; ++i) {
        const Item item = from(i);
        to(starts[byteOf(item.key, pass)]++, item);
      }
    };
    const bool firstPass = p == 0;
    const bool lastPass = p + 1 == passes.size();
    if (firstPass && lastPass) {
      scatter(read, write);
    } else if (firstPass) {
      scatter(read, [&items](size_t k, const Item& item) { items[k] = item; });
    } else if (lastPass) {
      scatter(fromItems, write);
    } else {
      scatter(fromItems, toMoved);
      items.swap(moved);
    }
  }
}

}  // namespace velmora
