/*
 * Converts between the category code file's CP932 bytes and the rows the editor changes. Reading
 * cuts each line only after decoding it, and writing gathers the whole content in memory first, so
 * a row that cannot be encoded ends the save with the old file untouched. A line "abc" becomes an
 * empty code with the name "abc", is written as ",abc" and reads back as the same row.
 */
#include "core/categories/category_file.h"

#include "core/encoding/cp932.h"
#include "core/files/atomic_file.h"
#include "core/files/line_file.h"
#include "core/files/small_file.h"

namespace velmora {

CategoryRow CutCategoryLine(std::u16string_view line) {
  // "101,a,b" gives "101" and "a,b"; "101," gives an empty name, since substr may start at the
  // end.
  const size_t comma = line.find(u',');
  if (comma == std::u16string_view::npos) return {u"", std::u16string(line)};
  return {std::u16string(line.substr(0, comma)), std::u16string(line.substr(comma + 1))};
}

std::vector<CategoryRow> ParseCategoryRows(std::string_view cp932Bytes) {
  std::vector<CategoryRow> rows;
  std::u16string line;
  ForEachLine(cp932Bytes, [&](std::string_view bytes) {
    line.clear();
    DecodeCp932Into(bytes, line);
    rows.push_back(CutCategoryLine(line));
  });
  return rows;
}

std::optional<std::vector<CategoryRow>> ReadCategoryRowsForUpdate(
    const std::filesystem::path& codeFile, SmallFileState* state) {
  const SmallFile file = ReadSmallFile(codeFile);
  if (state) *state = file.state;
  if (file.state == SmallFileState::Missing) return std::vector<CategoryRow>();
  if (file.state != SmallFileState::Read) return std::nullopt;
  return ParseCategoryRows(file.bytes);
}

SaveOutcome WriteCategoryRows(const std::filesystem::path& codeFile,
                              const std::vector<CategoryRow>& rows) {
  std::string content;
  for (const CategoryRow& row : rows) {
    if (!EncodeCp932Into(row.code, content)) return SaveOutcome::Unencodable;
    content += ',';
    if (!EncodeCp932Into(row.name, content)) return SaveOutcome::Unencodable;
    content += "\r\n";
  }
  return WriteFileAtomically(codeFile, content) ? SaveOutcome::Saved : SaveOutcome::WriteFailed;
}

}  // namespace velmora
