#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/small_file.h"

namespace velmora {

// One of the three readers of the category code file; report_categories.h says why their
// rules differ.

// One category of the main window's table: a code of exactly three characters and its name.
struct Category {
  std::u16string code;
  std::u16string name;
};

// The main window's categories, in the order of the category code file, at most 21.
struct CategoryTable {
  static constexpr size_t kCapacity = 21;

  std::vector<Category> categories;
  // True when the first category is to be selected for the next entry: the file held at
  // least one category and no more lines than the table holds.
  bool preselectFirst = false;

  // Index of the first category whose three-character code equals `code` exactly.
  std::optional<size_t> Find(std::u16string_view code) const;
};

// Fits a code into the table's three-character field: cut after three characters or padded
// with blanks on the right.
std::u16string ToCodeField(std::u16string_view code);

// Builds the table from the lines of CP932 bytes, by the rules of LoadCategoryTable.
CategoryTable ParseCategoryTable(std::string_view cp932Bytes);

// Builds the table from the category code file: per line, the code is the text before the
// first comma and the name everything after it (the whole line when there is no comma).
// A file not read (missing, unreadable, over the small files' size; `state` tells which) gives
// an empty table; a 22nd line stops the load and leaves the first 21 categories with none
// preselected.
CategoryTable LoadCategoryTable(const std::filesystem::path& codeFile,
                                SmallFileState* state = nullptr);

}  // namespace velmora
