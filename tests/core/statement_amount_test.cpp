/*
 * Feeds cells of a bank or card statement to ReadStatementAmount and compares the whole-yen
 * amount, or the lack of one, with a table.
 */
#include "core/import/statement_amount.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// A minus may stand at one end only: 1,234- gives -1234, but -1,234- gives nothing. A fraction
// passes only as one or two zeros after digits, so 1200.00 gives 1200 while 12.5 and 1200.000 give
// nothing.
TEST(ReadStatementAmount, ReadsTheJapaneseForms) {
  const struct {
    std::u16string cell;
    // Empty for a refused cell, unlike the 0 that a cell of 0 gives; 3000000000 is refused because
    // int32_t cannot hold it.
    std::optional<int32_t> amount;
  } cases[] = {
      {u"2310", 2310},
      {u"3,850", 3850},
      {u"1,234,567円", 1234567},
      {u"¥1,200", 1200},
      {u"￥1,200", 1200},
      {u"\\1200", 1200},
      {u"１，２００", 1200},
      {u"+120000", 120000},
      {u"-2500", -2500},
      {u"−2500", -2500},
      {u"▲1,200", -1200},
      {u"△300", -300},
      {u"-¥1,000", -1000},
      {u" 500 ", 500},
      {u"0", 0},
      {u"1,234-", -1234},
      {u"1,234円-", -1234},
      {u"1200.00", 1200},
      {u"1,200.0", 1200},
      {u"-2,310.00", -2310},
      {u"１２００．００", 1200},
      {u"12.5", std::nullopt},
      {u"1.234", std::nullopt},
      {u"１２．５", std::nullopt},
      {u"1200.", std::nullopt},
      {u"1200.000", std::nullopt},
      {u".00", std::nullopt},
      {u"-1,234-", std::nullopt},
      {u"", std::nullopt},
      {u"円", std::nullopt},
      {u"--5", std::nullopt},
      {u"1,", std::nullopt},
      {u"１回", std::nullopt},
      {u"2026/10/14", std::nullopt},
      {u"3000000000", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadStatementAmount(c.cell), c.amount);
}

}  // namespace
}  // namespace velmora
