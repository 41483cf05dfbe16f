/*
 * Checks that TwoDigits puts one zero before numbers below ten, negative ones included, so -5
 * gives "0-5", and never cuts longer numbers.
 */
#include "core/text/two_digits.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(TwoDigits, PadsBelowTenWithOneZero) {
  const struct {
    int16_t n;
    std::u16string expected;
  } cases[] = {
      {0, u"00"},    {7, u"07"},   {9, u"09"},     {10, u"10"},       {31, u"31"},
      {123, u"123"}, {-5, u"0-5"}, {-12, u"0-12"}, {32767, u"32767"}, {-32768, u"0-32768"},
  };
  for (const auto& c : cases) EXPECT_EQ(TwoDigits(c.n), c.expected) << c.n;
}

}  // namespace
}  // namespace velmora
