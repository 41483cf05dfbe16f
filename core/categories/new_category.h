#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/categories/category_file.h"

namespace velmora {

enum class CategoryKind { Income, Expenditure };

// Why the category editor refuses a new category.
enum class NewCategoryRefusal {
  MissingField,   // the number or the name is empty
  InvalidNumber,  // the number text is no number of the code's range
  InvalidName,    // the name cannot be written to the code file
  DuplicateCode,  // a row already has the code
};

// The code of a new category: the kind digit ("0" income, "1" expenditure) followed by
// TwoDigits of the number text rounded down, so 7 and 07 both give 07 and -5 gives 0-5.
// Nothing when the text is no number or its number lies outside the 16-bit range.
std::optional<std::u16string> FormCategoryCode(CategoryKind kind, std::u16string_view numberText);

// The row that adding a category with these inputs appends, or why it is refused. The checks
// run in the order of the refusals above; the new code is compared exactly with the code of
// every row of `rows`.
std::variant<CategoryRow, NewCategoryRefusal> CheckNewCategory(
    CategoryKind kind, std::u16string_view numberText, std::u16string_view name,
    const std::vector<CategoryRow>& rows);

}  // namespace velmora
