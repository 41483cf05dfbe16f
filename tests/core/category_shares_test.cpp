#include "core/reports/category_shares.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/report_lines.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

using testing::Cp932Lines;
using testing::ReportFixture;

std::optional<std::vector<int32_t>> Percents(std::initializer_list<std::u16string_view> codes,
                                             std::initializer_list<std::u16string_view> ledger) {
  const std::optional<std::vector<CategoryShare>> shares =
      SharesFromBytes(Cp932Lines(codes), Cp932Lines(ledger));
  if (!shares) return std::nullopt;
  std::vector<int32_t> percents;
  for (const CategoryShare& share : *shares) percents.push_back(share.percent);
  return percents;
}

using Percent = std::vector<int32_t>;

TEST(ComputeSharesTest, GivesEveryCategoryItsRowAndShareOfARealisticMonth) {
  const std::optional<std::vector<CategoryShare>> shares =
      ComputeShares(ReportFixture("vlmcode.ini"), ReportFixture("october.vlm"));
  ASSERT_TRUE(shares);
  ASSERT_EQ(shares->size(), 5u);
  const std::u16string names[] = {u"給料", u"臨時収入", u"食費", u"交通費", u"雑費,その他"};
  const bool income[] = {true, true, false, false, false};
  const int rows[] = {1, 2, 4, 5, 6};
  const int32_t percents[] = {100, 0, 39, 54, 7};
  for (size_t k = 0; k < shares->size(); ++k) {
    EXPECT_EQ((*shares)[k].name, names[k]) << k;
    EXPECT_EQ((*shares)[k].income, income[k]) << k;
    EXPECT_EQ((*shares)[k].row, rows[k]) << k;
    EXPECT_EQ((*shares)[k].percent, percents[k]) << k;
  }
}

TEST(ComputeSharesTest, GivesNothingWithoutEitherFile) {
  testing::TempFolder folder;
  EXPECT_FALSE(ComputeShares(ReportFixture("vlmcode.ini"), folder / "none.vlm"));
  EXPECT_FALSE(ComputeShares(folder / "vlmcode.ini", ReportFixture("october.vlm")));
}

TEST(ComputeSharesTest, RoundsEachShareOnItsOwnHalfToEven) {
  EXPECT_EQ(Percents({u"001,a", u"002,b", u"003,c"},
                     {u"2002/10/01,001,x,1", u"2002/10/01,002,x,1", u"2002/10/01,003,x,1"}),
            (Percent{33, 33, 33}));
  EXPECT_EQ(Percents({u"001,a", u"002,b"}, {u"2002/10/01,001,x,1", u"2002/10/01,002,x,7"}),
            (Percent{12, 88}));
  // Income and expenditure are measured each against its own total.
  EXPECT_EQ(Percents({u"001,a", u"101,b", u"102,c"},
                     {u"2002/10/01,001,x,5", u"2002/10/01,101,x,1", u"2002/10/01,102,x,3"}),
            (Percent{100, 25, 75}));
  // A negative sum gives a negative share, and the other one more than 100.
  EXPECT_EQ(Percents({u"101,a", u"102,b"}, {u"2002/10/01,101,x,-5", u"2002/10/01,102,x,15"}),
            (Percent{-50, 150}));
}

TEST(ComputeSharesTest, GivesZeroToAKindWithoutEntries) {
  EXPECT_EQ(Percents({u"001,a", u"101,b"}, {}), (Percent{0, 0}));
  EXPECT_EQ(Percents({u"001,a", u"101,b"}, {u"2002/10/01,101,x,3"}), (Percent{0, 100}));
  // Lines of codes that are in no category count nowhere, their amounts not even read.
  EXPECT_EQ(Percents({u"001,a", u"002,b"}, {u"2002/10/01,001,x,1", u"2002/10/01,009,x,abc"}),
            (Percent{100, 0}));
}

TEST(ComputeSharesTest, LetsEveryCategoryOfADuplicateCodeTakeTheLine) {
  // Each of the two takes the amount, and so does the income total, twice.
  EXPECT_EQ(
      Percents({u"001,a", u"001,b", u"002,c"}, {u"2002/10/01,001,x,10", u"2002/10/01,002,x,20"}),
      (Percent{25, 25, 50}));
}

TEST(ComputeSharesTest, NumbersRowsByFilePositionAndKind) {
  const std::optional<std::vector<CategoryShare>> shares =
      SharesFromBytes(Cp932Lines({u"001,a", u"002,b", u"101,c", u"102,d", u"201,e", u"003,f"}), "");
  ASSERT_TRUE(shares);
  std::vector<int> rows;
  std::vector<bool> income;
  for (const CategoryShare& share : *shares) {
    rows.push_back(share.row);
    income.push_back(share.income);
  }
  EXPECT_EQ(rows, (std::vector<int>{1, 2, 4, 5, 6, 6}));
  EXPECT_EQ(income, (std::vector<bool>{true, true, false, false, false, true}));
  const std::optional<std::vector<CategoryShare>> none = SharesFromBytes("", "");
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());
}

TEST(ComputeSharesTest, GivesNothingWhenTheDrawingMustEnd) {
  // A code that does not begin with a digit, also that of an empty line.
  EXPECT_FALSE(Percents({u"001,a", u"a01,b"}, {}));
  EXPECT_FALSE(Percents({u"001,a", u""}, {}));
  // A matching line whose amount is no number.
  EXPECT_FALSE(Percents({u"001,a"}, {u"2002/10/01,001,a,b,5"}));
  // A sum or total beyond the signed range.
  EXPECT_FALSE(Percents({u"001,a"}, {u"2002/10/01,001,x,2147483647", u"2002/10/01,001,x,1"}));
  EXPECT_FALSE(
      Percents({u"001,a", u"002,b"}, {u"2002/10/01,001,x,2147483647", u"2002/10/01,002,x,1"}));
  // A share beyond the signed range: the total is 1.
  EXPECT_FALSE(Percents({u"001,a", u"002,b"},
                        {u"2002/10/01,001,x,2000000000", u"2002/10/01,002,x,-1999999999"}));
}

}  // namespace
}  // namespace velmora
