/*
 * Converts between the CP932 lines of the category code file and rows of code and name. Reading
 * splits the whole file into lines, decodes each and cuts it once; writing encodes all rows into
 * one buffer and only then touches the disk. The editor's reader settles whether the file exists
 * before it hands over to the plain reader.
 */
#include "core/categories/category_file.h"

#include <system_error>

#include "core/encoding/cp932.h"
#include "core/files/atomic_file.h"
#include "core/files/line_file.h"

namespace velmora {

CategoryRow CutCategoryLine(std::u16string_view line) {
  // "101,Food,drink" gives the code "101" and the name "Food,drink".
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

std::optional<std::vector<CategoryRow>> ReadCategoryRows(const std::filesystem::path& codeFile) {
  const std::optional<std::string> bytes = ReadWholeFile(codeFile);
  if (!bytes) return std::nullopt;
  return ParseCategoryRows(*bytes);
}

std::optional<std::vector<CategoryRow>> ReadCategoryRowsForUpdate(
    const std::filesystem::path& codeFile) {
  std::error_code error;
  const bool exists = std::filesystem::exists(codeFile, error);
  // A failed check must not pass for a missing file, or the editor would start from no rows and
  // could overwrite rows that are there.
  if (error) return std::nullopt;
  if (!exists) return std::vector<CategoryRow>();
  return ReadCategoryRows(codeFile);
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
