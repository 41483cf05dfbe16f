/*
 * Checks reading the category file into rows of code and name and writing such rows back as CP932
 * lines. Reading for an update drops nothing, neither repeated codes nor empty rows nor rows past
 * a table's capacity, since whatever is missing from the rows would be lost on the next write.
 * Writing takes all rows or none and reports the outcome.
 */
#include "core/categories/category_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

const std::filesystem::path kFixtures = std::filesystem::path(VELMORA_FIXTURES_DIR) / "categories";

TEST(ReadCategoryRowsForUpdate, ReadsEveryLineAsTheEditorCutsIt) {
  const std::optional<std::vector<CategoryRow>> rows =
      ReadCategoryRowsForUpdate(kFixtures / "edge_lines.ini");
  ASSERT_TRUE(rows.has_value());
  // Only the first comma separates, so a later one belongs to the name. The second 101 keeps its
  // own row, and so does an entry with neither code nor name.
  const std::vector<std::pair<std::u16string, std::u16string>> expected = {
      {u"001", u"給与"},    {u"101", u"雑費,その他"}, {u"102", u""},   {u"", u"区分なし"},
      {u"101", u"重複"},    {u"10-5", u"負の番号"},   {u"1", u"短い"}, {u"", u""},
      {u"110", u"～ｶﾅ－№"},
  };
  // Ends the test on a wrong count, as the loop below indexes rows by the expected size.
  ASSERT_EQ(rows->size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ((*rows)[i].code, expected[i].first) << i;
    EXPECT_EQ((*rows)[i].name, expected[i].second) << i;
  }
}

TEST(ReadCategoryRowsForUpdate, ReadsPastTheTableCapacityAndAMissingFileAsNoRows) {
  const std::optional<std::vector<CategoryRow>> rows =
      ReadCategoryRowsForUpdate(kFixtures / "twenty_two.ini");
  ASSERT_TRUE(rows.has_value());
  EXPECT_EQ(rows->size(), 22u);
  EXPECT_EQ(rows->back().name, u"二十二番目");

  testing::TempFolder folder;
  const std::optional<std::vector<CategoryRow>> none =
      ReadCategoryRowsForUpdate(folder / "vlmcode.ini");
  // A missing file is no failure: the optional holds an empty list.
  ASSERT_TRUE(none.has_value());
  EXPECT_TRUE(none->empty());
}

TEST(WriteCategoryRows, WritesCodeCommaNameLinesThatReadBackTheSame) {
  testing::TempFolder folder;
  const std::vector<CategoryRow> rows = {
      {u"001", u"給与"}, {u"101", u"雑費,その他"}, {u"102", u""}};
  ASSERT_EQ(WriteCategoryRows(folder / "vlmcode.ini", rows), SaveOutcome::Saved);
  // Every line ends with CR LF, the last one too, and an empty name still leaves its comma.
  EXPECT_EQ(ReadBytes(folder / "vlmcode.ini"),
            "001,\x8b\x8b\x97\x5e\r\n101,\x8e\x47\x94\xef,\x82\xbb\x82\xcc\x91\xbc\r\n102,\r\n");

  // No rows are a valid content: the save succeeds and leaves a file of 0 bytes.
  ASSERT_EQ(WriteCategoryRows(folder / "empty.ini", {}), SaveOutcome::Saved);
  EXPECT_EQ(ReadBytes(folder / "empty.ini"), "");
}

TEST(WriteCategoryRows, RoundTripKeepsEveryByteOfAFileWhoseLinesHaveCommas) {
  testing::TempFolder folder;
  // The added line holds the bytes FF 80 in its name; they must pass through the UTF-16 text and
  // come back unchanged.
  const std::string original =
      ReadBytes(kFixtures / "twenty_two.ini") + "\x81\x40,\xff\x80 bad bytes\r\n";
  WriteBytes(folder / "vlmcode.ini", original);
  const std::optional<std::vector<CategoryRow>> rows =
      ReadCategoryRowsForUpdate(folder / "vlmcode.ini");
  ASSERT_TRUE(rows.has_value());
  ASSERT_EQ(WriteCategoryRows(folder / "vlmcode.ini", *rows), SaveOutcome::Saved);
  EXPECT_EQ(ReadBytes(folder / "vlmcode.ini"), original);
}

TEST(WriteCategoryRows, ALineWithoutACommaKeepsAllOfItsText) {
  testing::TempFolder folder;
  WriteBytes(folder / "vlmcode.ini", "001,a\r\nno comma here\r\n");
  const std::optional<std::vector<CategoryRow>> rows =
      ReadCategoryRowsForUpdate(folder / "vlmcode.ini");
  ASSERT_TRUE(rows.has_value());
  ASSERT_EQ(WriteCategoryRows(folder / "vlmcode.ini", *rows), SaveOutcome::Saved);
  // Without a comma the whole text becomes the name and the code is empty, so the line comes back
  // with a comma in front. Such a line keeps its text but not its exact bytes.
  EXPECT_EQ(ReadBytes(folder / "vlmcode.ini"), "001,a\r\n,no comma here\r\n");
}

TEST(WriteCategoryRows, RefusesUnencodableTextAndKeepsTheOldFile) {
  testing::TempFolder folder;
  WriteBytes(folder / "vlmcode.ini", "001,a\r\n");
  // The first row could be written, yet nothing is: one bad row refuses the whole save, so the old
  // file is never left half replaced.
  EXPECT_EQ(WriteCategoryRows(folder / "vlmcode.ini",
                              {{u"001", u"a"}, {u"002", u"caf\u00e9 \U0001F600"}}),
            SaveOutcome::Unencodable);
  // The code is checked like the name.
  EXPECT_EQ(WriteCategoryRows(folder / "vlmcode.ini", {{u"\u00e9", u"a"}}),
            SaveOutcome::Unencodable);
  EXPECT_EQ(ReadBytes(folder / "vlmcode.ini"), "001,a\r\n");
  // A refused save must not leave a second file in the folder either.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(WriteCategoryRows, ReportsAFileThatCannotBeWritten) {
  testing::TempFolder folder;
  // The parent folder does not exist and is not created for the save.
  EXPECT_EQ(WriteCategoryRows(folder / "missing folder" / "vlmcode.ini", {{u"001", u"a"}}),
            SaveOutcome::WriteFailed);
}

}  // namespace
}  // namespace velmora
