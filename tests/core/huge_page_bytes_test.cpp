// The huge-page buffers against the plain containers they stand in for.
#include "core/memory/huge_page_bytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/memory/huge_page_allocator.h"

namespace velmora {
namespace {

// Mixes both ways of writing and compares with a std::string of the same pieces. The seed is
// fixed, so a failure repeats; a piece may also be empty.
TEST(HugePageBytesTest, HoldsWhatAStringWouldThroughAppendsAndReadsInPlace) {
  std::mt19937 random(3);
  HugePageBytes bytes;
  std::string plain;
  // Past the size from which huge pages are taken, several times.
  while (plain.size() < 9 * huge_pages::kThreshold) {
    const size_t count = std::uniform_int_distribution<size_t>(0, 300'000)(random);
    const std::string piece(count, static_cast<char>('a' + plain.size() % 26));
    if (random() % 2 == 0) {
      bytes.Append(piece);
    } else {
      // Room gives space for count bytes after the content but does not change the size; Grow then
      // makes them count.
      std::memcpy(bytes.Room(count), piece.data(), count);
      bytes.Grow(count);
    }
    plain += piece;
    ASSERT_EQ(bytes.size(), plain.size());
  }
  EXPECT_TRUE(std::string_view(bytes) == plain);
  HugePageBytes moved(std::move(bytes));
  EXPECT_TRUE(std::string_view(moved) == plain);
  // The class promises an empty source after a move, which std::string does not.
  EXPECT_TRUE(bytes.empty());
}

// Growing by single elements forces many reallocations, each of which must carry the earlier
// values over.
TEST(HugePageAllocatorTest, AVectorHoldsWhatAPlainVectorWould) {
  std::vector<uint64_t, HugePageAllocator<uint64_t>> huge;
  std::vector<uint64_t> plain;
  for (uint64_t i = 0; i < 1'000'000; ++i) {
    huge.push_back(i * 2654435761u);
    plain.push_back(i * 2654435761u);
  }
  EXPECT_TRUE(std::equal(huge.begin(), huge.end(), plain.begin(), plain.end()));
}

}  // namespace
}  // namespace velmora
