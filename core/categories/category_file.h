#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/files/save_outcome.h"

namespace velmora {

// One line of the category code file as the category editor sees it: the code is the text
// before the first comma, the name the text after it. A line without a comma gives an empty
// code and the whole line as its name.
struct CategoryRow {
  std::u16string code;
  std::u16string name;
};

// Every line of the file, however many; nothing when the file does not exist or cannot be read.
std::optional<std::vector<CategoryRow>> ReadCategoryRows(const std::filesystem::path& codeFile);

// Writes one line "code,name" CR LF per row, atomically.
SaveOutcome WriteCategoryRows(const std::filesystem::path& codeFile,
                              const std::vector<CategoryRow>& rows);

}  // namespace velmora
