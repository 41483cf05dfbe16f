// The reports' sums must stay within the signed 32-bit range; several are tested at once.
#include "core/reports/checked_sum.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Both ends of the range are inside it, and one step beyond either is outside.
TEST(CheckedSumTest, WithinTheRangeUpToItsEdges) {
  EXPECT_TRUE(WithinInt32(int64_t{0}));
  EXPECT_TRUE(WithinInt32(int64_t{2147483647}));
  EXPECT_TRUE(WithinInt32(int64_t{-2147483648}));
  EXPECT_FALSE(WithinInt32(int64_t{2147483648}));
  EXPECT_FALSE(WithinInt32(int64_t{-2147483649}));
  EXPECT_FALSE(WithinInt32(int64_t{INT64_MIN}));
  EXPECT_FALSE(WithinInt32(int64_t{INT64_MAX}));
}

// The bad value takes each position in turn, so none goes unchecked. 4294967296 has 32 zero low
// bits and would pass as 0 if it were narrowed before the test.
TEST(CheckedSumTest, SeveralSumsAreWithinWhenEachIs) {
  EXPECT_TRUE(WithinInt32(int64_t{-2147483648}, int64_t{2147483647}, int64_t{5}));
  EXPECT_FALSE(WithinInt32(int64_t{2147483648}, int64_t{0}, int64_t{0}));
  EXPECT_FALSE(WithinInt32(int64_t{0}, int64_t{-2147483649}, int64_t{0}));
  EXPECT_FALSE(WithinInt32(int64_t{0}, int64_t{0}, int64_t{4294967296}));
}

// A refused addition leaves the sum as it was. The last step is itself too large for 32 bits, yet
// 2147483647 - 4294967295 is -2147483648 and fits: the result is what counts.
TEST(CheckedSumTest, AddsOnlyWithinTheRange) {
  int32_t sum = 2147483640;
  EXPECT_TRUE(AddWithinRange(sum, 7));
  EXPECT_EQ(sum, 2147483647);
  EXPECT_FALSE(AddWithinRange(sum, 1));
  EXPECT_EQ(sum, 2147483647);
  EXPECT_TRUE(AddWithinRange(sum, int64_t{-4294967295}));
  EXPECT_EQ(sum, -2147483648);
}

}  // namespace
}  // namespace velmora
