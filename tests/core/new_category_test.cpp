/*
 * Checks how a category code is formed from a kind and a typed number, and how a new category is
 * accepted or refused against the rows already there. FormCategoryCode gives no value for text it
 * cannot use. CheckNewCategory returns a variant that holds either the finished row, with its
 * code, or one reason for refusal.
 */
#include "core/categories/new_category.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr CategoryKind kIncome = CategoryKind::Income;
constexpr CategoryKind kExpenditure = CategoryKind::Expenditure;

TEST(FormCategoryCode, KindDigitThenTwoDigitsOfTheRoundedDownNumber) {
  // The first digit is 0 for income and 1 for expenditure. The number is cut to a whole one and
  // filled up with a zero: .5 gives 000 and 9. gives 009. A negative number keeps its sign behind
  // that zero, so -5 gives the four characters 00-5.
  const struct {
    CategoryKind kind;
    std::u16string numberText;
    std::u16string expected;
  } cases[] = {
      {kIncome, u"5", u"005"},       {kExpenditure, u"5", u"105"},  {kIncome, u"05", u"005"},
      {kIncome, u"7", u"007"},       {kIncome, u"12", u"012"},      {kExpenditure, u"12", u"112"},
      {kIncome, u".5", u"000"},      {kExpenditure, u".5", u"100"}, {kIncome, u"9.", u"009"},
      {kExpenditure, u"9.", u"109"}, {kIncome, u"-5", u"00-5"},     {kExpenditure, u"-5", u"10-5"},
      {kIncome, u"99", u"099"},      {kIncome, u" 3", u"003"},      {kIncome, u"+4", u"004"},
  };
  for (const auto& c : cases) {
    // Narrowing char16_t to char for the message works because these texts are ASCII.
    EXPECT_EQ(FormCategoryCode(c.kind, c.numberText), c.expected)
        << std::string(c.numberText.begin(), c.numberText.end());
  }
}

TEST(FormCategoryCode, NothingForTextThatIsNoNumberOrBeyondSixteenBits) {
  // The last two lie one step outside -32768 to 32767.
  for (const std::u16string text : {u"ab", u"-", u"+", u".", u"1a", u"-.", u"32768", u"-32769"}) {
    EXPECT_EQ(FormCategoryCode(kIncome, text), std::nullopt)
        << std::string(text.begin(), text.end());
  }
}

TEST(CheckNewCategory, AcceptsTheNameAsTyped) {
  for (const std::u16string name : {u"雑費,その他", u"  ", u"給与"}) {
    // 給与 already stands under 001 and is still accepted: codes must differ, names need not. Two
    // blanks count as a name too.
    const auto result = CheckNewCategory(kExpenditure, u"3", name,
                                         {{u"001", u"給与"}, {u"", u"メモ"}, {u"003", u"賞与"}});
    ASSERT_TRUE(std::holds_alternative<CategoryRow>(result));
    EXPECT_EQ(std::get<CategoryRow>(result).code, u"103");
    EXPECT_EQ(std::get<CategoryRow>(result).name, name);
  }
}

TEST(CheckNewCategory, RefusesInTheOrderOfTheChecks) {
  // Cases with two faults fix the order: x with an empty name is a missing field, and 5x is a bad
  // number although 005 is taken. Duplicates are found on the formed code, so 05 meets 005, and
  // 12.9 for expenditure is cut to 12 and meets 112.
  const std::vector<CategoryRow> rows = {{u"005", u"給与"}, {u"112", u"食費"}, {u"00-5", u"返金"}};
  const struct {
    const char* what;
    CategoryKind kind;
    std::u16string numberText;
    std::u16string name;
    NewCategoryRefusal expected;
  } cases[] = {
      {"empty number", kIncome, u"", u"給与", NewCategoryRefusal::MissingField},
      {"empty name", kIncome, u"5", u"", NewCategoryRefusal::MissingField},
      {"empty name before a bad number", kIncome, u"x", u"", NewCategoryRefusal::MissingField},
      {"letters", kIncome, u"ab", u"給与", NewCategoryRefusal::InvalidNumber},
      {"lone sign", kIncome, u"-", u"給与", NewCategoryRefusal::InvalidNumber},
      {"lone point", kIncome, u".", u"給与", NewCategoryRefusal::InvalidNumber},
      {"name outside CP932", kIncome, u"1", u"給与\U0001F600", NewCategoryRefusal::InvalidName},
      {"bad number before a duplicate", kIncome, u"5x", u"給与", NewCategoryRefusal::InvalidNumber},
      {"same code", kIncome, u"5", u"給与", NewCategoryRefusal::DuplicateCode},
      {"same code written with a zero", kIncome, u"05", u"給与", NewCategoryRefusal::DuplicateCode},
      {"same code from a fraction", kExpenditure, u"12.9", u"食費",
       NewCategoryRefusal::DuplicateCode},
      {"same negative code", kIncome, u"-5", u"返金", NewCategoryRefusal::DuplicateCode},
  };
  for (const auto& c : cases) {
    const auto result = CheckNewCategory(c.kind, c.numberText, c.name, rows);
    ASSERT_TRUE(std::holds_alternative<NewCategoryRefusal>(result)) << c.what;
    EXPECT_EQ(std::get<NewCategoryRefusal>(result), c.expected) << c.what;
  }
}

TEST(CheckNewCategory, TheOtherKindWithTheSameNumberIsNoDuplicate) {
  // The kind digit is part of the code, so 105 does not clash with 005.
  EXPECT_TRUE(std::holds_alternative<CategoryRow>(
      CheckNewCategory(kExpenditure, u"5", u"x", {{u"005", u"給与"}})));
  EXPECT_TRUE(std::holds_alternative<CategoryRow>(
      CheckNewCategory(kIncome, u"5", u"x", {{u"105", u"食費"}})));
}

}  // namespace
}  // namespace velmora
