/*
 * Builds the main window's table by cutting lines as the editor's rows are cut, then forcing each
 * code to three characters. Find compares exactly, so a shorter code must go through ToCodeField
 * first.
 */
#include "core/categories/category_table.h"

#include "core/categories/category_file.h"
#include "core/encoding/cp932.h"
#include "core/files/line_file.h"
#include "core/files/small_file.h"

namespace velmora {

std::optional<size_t> CategoryTable::Find(std::u16string_view code) const {
  for (size_t i = 0; i < categories.size(); ++i) {
    if (categories[i].code == code) return i;
  }
  return std::nullopt;
}

std::u16string ToCodeField(std::u16string_view code) {
  // Counted in UTF-16 units: "1015" becomes "101", and "1" becomes "1" with two blanks.
  std::u16string field(code.substr(0, 3));
  field.resize(3, u' ');
  return field;
}

CategoryTable ParseCategoryTable(std::string_view cp932Bytes) {
  CategoryTable table;
  bool tooManyLines = false;
  std::u16string line;
  ForEachLine(cp932Bytes, [&](std::string_view bytes) {
    // Tested before adding, so a file of exactly 21 lines still preselects; only a further line
    // sets the flag.
    if (table.categories.size() == CategoryTable::kCapacity) {
      tooManyLines = true;
      return;
    }
    line.clear();
    DecodeCp932Into(bytes, line);
    CategoryRow row = CutCategoryLine(line);
    table.categories.push_back({ToCodeField(row.code), std::move(row.name)});
  });
  table.preselectFirst = !tooManyLines && !table.categories.empty();
  return table;
}

CategoryTable LoadCategoryTable(const std::filesystem::path& codeFile, SmallFileState* state) {
  const SmallFile file = ReadSmallFile(codeFile);
  if (state) *state = file.state;
  if (file.state != SmallFileState::Read) return {};
  return ParseCategoryTable(file.bytes);
}

}  // namespace velmora
