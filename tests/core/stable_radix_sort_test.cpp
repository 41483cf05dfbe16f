// The radix sort of the date order against the plain stable sort it stands in for.
#include "core/ledger/stable_radix_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace velmora {
namespace {

struct Item {
  uint32_t key;
  uint32_t from;
};

TEST(StableRadixSortTest, AgreesWithAStableSortForKeysDifferingInAnyOfTheirBytes) {
  std::mt19937 random(11);
  // Keys that differ in no byte, in the last only (a month's dates), and in several.
  for (const uint32_t differing :
       {0x00000000u, 0x000000FFu, 0x0000FF0Fu, 0xFF00FF00u, 0xFFFFFFFFu}) {
    for (const size_t count : {0, 1, 2, 1000, 70'000}) {
      std::vector<Item> items(count);
      for (size_t i = 0; i < count; ++i) {
        // Few distinct keys, so that equal keys show whether their order is kept.
        const uint32_t key =
            0x20261200u ^ (static_cast<uint32_t>(random() % 50 * 0x01030507u) & differing);
        items[i] = {key, static_cast<uint32_t>(i)};
      }
      std::vector<Item> expected = items;
      std::stable_sort(expected.begin(), expected.end(),
                       [](const Item& a, const Item& b) { return a.key < b.key; });
      std::vector<Item> sorted(count);
      StableRadixSort<Item>(
          count, [&items](size_t i) { return items[i].key; },
          [&items](size_t i) { return items[i]; },
          [&sorted](size_t k, const Item& item) { sorted[k] = item; });
      for (size_t k = 0; k < count; ++k) {
        ASSERT_EQ(sorted[k].from, expected[k].from) << std::hex << differing << " " << count;
      }
    }
  }
}

}  // namespace
}  // namespace velmora
