#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/save_outcome.h"
#include "core/files/small_file.h"

namespace velmora {

// One of the three readers of the category code file; report_categories.h says why their
// rules differ.

// One line of the category code file as the category editor sees it: the code is the text
// before the first comma, the name the text after it. A line without a comma gives an empty
// code and the whole line as its name.
struct CategoryRow {
  std::u16string code;
  std::u16string name;
};

// Cuts one line at its first comma; the name keeps any further commas.
CategoryRow CutCategoryLine(std::u16string_view line);

// Every line of CP932 bytes, however many.
std::vector<CategoryRow> ParseCategoryRows(std::string_view cp932Bytes);

// The rows for an editor that writes the file back, every line however many: none when the
// file does not exist, and nothing when it exists but is not read (a folder, a FIFO, no
// permission, over the small files' size), so that the editor never replaces a file it could
// not read. `state` tells which.
std::optional<std::vector<CategoryRow>> ReadCategoryRowsForUpdate(
    const std::filesystem::path& codeFile, SmallFileState* state = nullptr);

// Writes one line "code,name" CR LF per row, atomically. A row whose code or name CP932
// cannot represent gives Unencodable before anything is written.
SaveOutcome WriteCategoryRows(const std::filesystem::path& codeFile,
                              const std::vector<CategoryRow>& rows);

}  // namespace velmora
