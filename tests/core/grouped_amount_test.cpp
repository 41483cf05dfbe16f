/*
 * Checks GroupedAmount, which puts commas between the thousands of a plain number and returns
 * other text unchanged.
 */
#include "core/text/grouped_amount.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

TEST(GroupedAmountTest, GroupsNumbersAndLeavesOtherTextAlone) {
  // A plain number is ASCII digits with an optional minus sign and fraction; only the whole part
  // is grouped. A plus sign, a blank, a bare trailing point, full-width digits or a comma already
  // present leaves the text as it is.
  const struct {
    std::u16string stored;
    std::u16string shown;
  } cases[] = {
      {u"0", u"0"},
      {u"999", u"999"},
      {u"1200", u"1,200"},
      {u"285000", u"285,000"},
      {u"1234567", u"1,234,567"},
      {u"-1200", u"-1,200"},
      {u"1200.50", u"1,200.50"},
      {u"1,280", u"1,280"},
      {u"1,234,567", u"1,234,567"},
      {u"abc", u"abc"},
      {u"1,2", u"1,2"},
      {u"12,34", u"12,34"},
      {u"1234,567", u"1234,567"},
      {u",123", u",123"},
      {u" 1200", u" 1200"},
      {u"+1200", u"+1200"},
      {u"1200.", u"1200."},
      {u"1.2.3", u"1.2.3"},
      {u"-", u"-"},
      {u"", u""},
      {u"１２００", u"１２００"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GroupedAmount(c.stored), c.shown) << std::string(c.stored.begin(), c.stored.end());
  }
}

}  // namespace
}  // namespace velmora
