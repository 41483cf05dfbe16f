/*
 * Checks the two readers of decimal text: ReadWholeNumber rounds down into 64 bits, ReadAmount
 * rounds to the nearest whole number into 32 bits. Both take UTF-16 or bytes, and most cases run
 * through both forms to show that they agree. Text that is no number, or whose rounded value does
 * not fit, gives nullopt.
 */
#include "core/text/number_conversion.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace velmora {
namespace {

// Right for ASCII only, as each byte becomes one UTF-16 unit; cases with other characters are
// written out separately for each form.
std::u16string Widen(std::string_view ascii) { return std::u16string(ascii.begin(), ascii.end()); }

TEST(ReadWholeNumber, RoundsDownTowardMinusInfinity) {
  // With a minus sign, a nonzero digit after the point lowers the result by one: -2.000 stays -2,
  // but -2.0001 is -3. The long row of nines must give 0, although a double would round it to 1.
  const struct {
    const char* text;
    int64_t expected;
  } cases[] = {
      {"0", 0},
      {"2002", 2002},
      {"02002", 2002},
      {"2002.9", 2002},
      {"  7  ", 7},
      {"\t7\t", 7},
      {"+7", 7},
      {"-7", -7},
      {"-1.5", -2},
      {"-0.1", -1},
      {"-0.0", 0},
      {"-2.000", -2},
      {"-2.0001", -3},
      {".5", 0},
      {"-.5", -1},
      {"5.", 5},
      {"0.99999999999999999999999", 0},
      {"9223372036854775807", INT64_MAX},
      {"9223372036854775807.9", INT64_MAX},
      {"-9223372036854775808", INT64_MIN},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadWholeNumber(Widen(c.text)), std::optional<int64_t>(c.expected)) << c.text;
    EXPECT_EQ(ReadWholeNumber(std::string_view(c.text)), std::optional<int64_t>(c.expected))
        << c.text;
  }
}

TEST(ReadWholeNumber, FailsOnTextThatIsNoNumberOrBeyondSixtyFourBits) {
  const char* cases[] = {
      "",
      " ",
      "-",
      "+",
      ".",
      "-.",
      "abc",
      "1a",
      "1 2",
      "- 1",
      "1,000",
      "1e3",
      "0x10",
      "1..2",
      "1.2.3",
      "++1",
      "9223372036854775808",
      "-9223372036854775809",
      "-9223372036854775808.5",
      "99999999999999999999999",
  };
  for (const char* text : cases) {
    EXPECT_EQ(ReadWholeNumber(Widen(text)), std::nullopt) << text;
    EXPECT_EQ(ReadWholeNumber(std::string_view(text)), std::nullopt) << text;
  }
  EXPECT_EQ(ReadWholeNumber(u"１２"), std::nullopt);
  EXPECT_EQ(ReadWholeNumber(std::string_view("\x82\x50\x82\x51")), std::nullopt);  // １２
}

TEST(ReadAmount, RoundsHalfToEvenFromTheDecimalDigits) {
  // An exact half goes to the even neighbour, so 12.5 gives 12 and 13.5 gives 14. A nonzero digit
  // far behind the 5 makes it more than half, which a double would lose. Commas need not group by
  // three: "12,34" is 1234. The range applies after rounding: -2147483648.5 goes to the even
  // -2147483648 and fits.
  const struct {
    const char* text;
    int32_t expected;
  } cases[] = {
      {"0", 0},
      {"500", 500},
      {" -7 ", -7},
      {"+7", 7},
      {"12.5", 12},
      {"13.5", 14},
      {"-12.5", -12},
      {"-13.5", -14},
      {"0.5", 0},
      {"1.5", 2},
      {"2.4999999", 2},
      {"2.5000001", 3},
      {"2.50000000000000000000000000001", 3},
      {"2.50000000000000000000000000000", 2},
      {"12.49", 12},
      {"12.6", 13},
      {".5", 0},
      {".6", 1},
      {"7.", 7},
      {"1,000", 1000},
      {"-1,234,567.5", -1234568},
      {"12,34", 1234},
      {"2147483647", INT32_MAX},
      {"2147483647.4", INT32_MAX},
      {"2,147,483,647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"-2147483648.5", INT32_MIN},
      {"0002147483647", INT32_MAX},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadAmount(Widen(c.text)), std::optional<int32_t>(c.expected)) << c.text;
    EXPECT_EQ(ReadAmount(std::string_view(c.text)), std::optional<int32_t>(c.expected)) << c.text;
  }
}

TEST(ReadAmount, FailsOnEmptyTextNonNumbersAndBeyondThirtyTwoBits) {
  // A comma must stand between digits and before the point, so "1,", ",1", "1,,000" and "1.5,0"
  // fail. 2147483647.5 rounds to the even 2147483648, one beyond the range.
  const char* cases[] = {
      "",
      "  ",
      "-",
      "+",
      ".",
      "abc",
      "12円",
      "1,",
      ",1",
      "1,,000",
      "1,000.5,5",
      "1.5,0",
      "1e3",
      "(5)",
      "5-",
      "\\500",
      "1 000",
      "2147483648",
      "2147483647.5",
      "-2147483649",
      "-2147483648.6",
      "99999999999999999999999",
  };
  for (const char* text : cases) {
    EXPECT_EQ(ReadAmount(std::string_view(text)), std::nullopt) << text;
  }
  EXPECT_EQ(ReadAmount(u"１００"), std::nullopt);
  EXPECT_EQ(ReadAmount(u"12円"), std::nullopt);
}

}  // namespace
}  // namespace velmora
