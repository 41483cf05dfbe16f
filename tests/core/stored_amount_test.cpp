#include "core/text/stored_amount.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/text/number_conversion.h"

namespace velmora {
namespace {

// The quick reading of plain digits and the way round it for everything else read as the plain
// ReadAmount does: at the edges of nine digits, with leading zeros, and for what is no plain
// digits at all.
TEST(ReadStoredAmount, ReadsWhatReadAmountReads) {
  const struct {
    const char* text;
    std::optional<int32_t> amount;
  } cases[] = {
      {"0", 0},
      {"7", 7},
      {"6577", 6577},
      {"000001200", 1200},
      {"999999999", 999999999},
      {"1000000000", 1000000000},
      {"2147483647", INT32_MAX},
      {"0002147483647", INT32_MAX},
      {"2147483648", std::nullopt},
      {"-500", -500},
      {"+5", 5},
      {" 5", 5},
      {"5 ", 5},
      {"1,000", 1000},
      {"12.5", 12},
      {"13.5", 14},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"12a", std::nullopt},
      {"1/2", std::nullopt},
      {":", std::nullopt},
      {"\x82\x4f", std::nullopt},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(ReadAmount(std::string_view(c.text)), c.amount) << c.text;
    EXPECT_EQ(ReadStoredAmount(c.text), c.amount) << c.text;
  }
}

}  // namespace
}  // namespace velmora
