/*
 * Checks how the category file becomes a table of at most 21 entries with three-character codes,
 * and how codes are looked up in it. The loader cuts or pads each code to that width, and lookup
 * compares the full field. A code from elsewhere therefore has to be brought to the same width
 * before it can match.
 */
#include "core/categories/category_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace velmora {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(VELMORA_FIXTURES_DIR) / "categories";

std::vector<std::u16string> Codes(const CategoryTable& table) {
  std::vector<std::u16string> codes;
  for (const Category& category : table.categories) codes.push_back(category.code);
  return codes;
}

std::vector<std::u16string> Names(const CategoryTable& table) {
  std::vector<std::u16string> names;
  for (const Category& category : table.categories) names.push_back(category.name);
  return names;
}

TEST(LoadCategoryTable, MissingOrEmptyFileGivesAnEmptyTableWithNothingPreselected) {
  testing::TempFolder folder;
  const CategoryTable missing = LoadCategoryTable(folder / "vlmcode.ini");
  EXPECT_TRUE(missing.categories.empty());
  EXPECT_FALSE(missing.preselectFirst);

  // Opening and closing the stream creates a file of zero bytes, which must load like a missing
  // one.
  std::ofstream(folder / "vlmcode.ini", std::ios::binary).close();
  const CategoryTable empty = LoadCategoryTable(folder / "vlmcode.ini");
  EXPECT_TRUE(empty.categories.empty());
  EXPECT_FALSE(empty.preselectFirst);
}

// Exactly 21 lines is the largest file that loads completely, so the first entry is still
// preselected.
TEST(LoadCategoryTable, TwentyOneLinesFillTheTableAndPreselectTheFirst) {
  const CategoryTable table = LoadCategoryTable(kFixtures / "twenty_one.ini");
  ASSERT_EQ(table.categories.size(), 21u);
  EXPECT_TRUE(table.preselectFirst);
  EXPECT_EQ(table.categories.front().code, u"001");
  EXPECT_EQ(table.categories.front().name, u"区分01");
  EXPECT_EQ(table.categories.back().code, u"121");
  EXPECT_EQ(table.categories.back().name, u"区分21");
}

// The first 21 entries stay usable when a further line ends the load, but the preselection is
// lost. A filled table therefore does not imply that its first entry is preselected.
TEST(LoadCategoryTable, ATwentySecondLineStopsTheLoadWithNothingPreselected) {
  const CategoryTable table = LoadCategoryTable(kFixtures / "twenty_two.ini");
  ASSERT_EQ(table.categories.size(), 21u);
  EXPECT_FALSE(table.preselectFirst);
  EXPECT_EQ(table.categories.back().code, u"121");
  EXPECT_FALSE(table.Find(u"122").has_value());
}

// "10-5" is stored as "10-", "1" as "1" with two spaces, and an empty code as three spaces. Names
// are not cut, so "雑費,その他" keeps its comma.
TEST(LoadCategoryTable, CutsEachLineAtItsFirstCommaIntoAThreeCharacterCode) {
  const CategoryTable table = LoadCategoryTable(kFixtures / "edge_lines.ini");
  EXPECT_TRUE(table.preselectFirst);
  EXPECT_EQ(Codes(table), (std::vector<std::u16string>{u"001", u"101", u"102", u"   ", u"101",
                                                       u"10-", u"1  ", u"   ", u"110"}));
  EXPECT_EQ(Names(table),
            (std::vector<std::u16string>{u"給与", u"雑費,その他", u"", u"区分なし", u"重複",
                                         u"負の番号", u"短い", u"", u"～ｶﾅ－№"}));
}

// 101 stands at indexes 1 and 4 and the blank code at 3 and 7; the lower index wins. "1" and
// "10-5" find nothing although lines with those codes were loaded, because the table holds their
// padded or cut forms. Text longer than the field, such as "001 ", does not match either.
TEST(CategoryTable, FindGivesTheFirstExactMatch) {
  const CategoryTable table = LoadCategoryTable(kFixtures / "edge_lines.ini");
  const struct {
    std::u16string code;
    std::optional<size_t> index;
  } cases[] = {
      {u"001", 0},
      {u"101", 1},
      {u"10-", 5},
      {u"1  ", 6},
      {u"   ", 3},
      {u"1", std::nullopt},
      {u"10-5", std::nullopt},
      {u"999", std::nullopt},
      {u"", std::nullopt},
      {u"001 ", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(table.Find(c.code), c.index) << std::string(c.code.begin(), c.code.end());
  }
}

// Width is counted in characters, not bytes: "食費" has two and gets one space.
TEST(ToCodeField, CutsOrPadsToThreeCharacters) {
  const struct {
    std::u16string code;
    std::u16string field;
  } cases[] = {
      {u"", u"   "},    {u"1", u"1  "},    {u"10", u"10 "},
      {u"101", u"101"}, {u"10-5", u"10-"}, {u"食費", u"食費 "},
  };
  for (const auto& c : cases) EXPECT_EQ(ToCodeField(c.code), c.field);
}

}  // namespace
}  // namespace velmora
