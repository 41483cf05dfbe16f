/*
 * Runs FormatAmount over a table of 32-bit amounts and expected texts, naming the amount that
 * fails.
 */
#include "core/reports/amount_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace velmora {
namespace {

TEST(FormatAmountTest, GroupsDigitsByThreeAndShowsZeroAsNothing) {
  // Lengths sit on both sides of a comma: 999 has none, 1000 gains one, and -100000 takes none
  // after its sign.
  const std::pair<int32_t, std::u16string> cases[] = {
      {0, u""},
      {1, u"1"},
      {999, u"999"},
      {1000, u"1,000"},
      {100000, u"100,000"},
      {1234567, u"1,234,567"},
      {-1, u"-1"},
      {-999, u"-999"},
      {-1234, u"-1,234"},
      {-100000, u"-100,000"},
      {std::numeric_limits<int32_t>::max(), u"2,147,483,647"},
      {std::numeric_limits<int32_t>::min(), u"-2,147,483,648"},
  };
  for (const auto& [amount, text] : cases) {
    EXPECT_EQ(FormatAmount(amount), text) << amount;
  }
}

}  // namespace
}  // namespace velmora
