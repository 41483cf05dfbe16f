#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/save_outcome.h"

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

// Every line of the file, however many; nothing when the file does not exist or cannot be read.
std::optional<std::vector<CategoryRow>> ReadCategoryRows(const std::filesystem::path& codeFile);

// The rows for an editor that writes the file back: none when the file does not exist, and
// nothing when it exists but cannot be read (a folder, a FIFO, no permission), so that the
// editor never replaces a file it could not read.
std::optional<std::vector<CategoryRow>> ReadCategoryRowsForUpdate(
    const std::filesystem::path& codeFile);

// Writes one line "code,name" CR LF per row, atomically. A row whose code or name CP932
// cannot represent gives Unencodable before anything is written.
SaveOutcome WriteCategoryRows(const std::filesystem::path& codeFile,
                              const std::vector<CategoryRow>& rows);

}  // namespace velmora
