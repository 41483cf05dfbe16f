/*
 * Checks the editor's input for a new category and forms its row. CheckNewCategory gets the code
 * from FormCategoryCode, and needs it before it can look for a duplicate among the rows.
 */
#include "core/categories/new_category.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/encoding/cp932.h"
#include "core/text/number_conversion.h"
#include "core/text/two_digits.h"

namespace velmora {

std::optional<std::u16string> FormCategoryCode(CategoryKind kind, std::u16string_view numberText) {
  const std::optional<int64_t> number = ReadWholeNumber(numberText);
  // The range is checked on the 64-bit number, because the cast below would otherwise turn 65543
  // into 7.
  if (!number || *number < std::numeric_limits<int16_t>::min() ||
      *number > std::numeric_limits<int16_t>::max()) {
    return std::nullopt;
  }
  std::u16string code = kind == CategoryKind::Income ? u"0" : u"1";
  code += TwoDigits(static_cast<int16_t>(*number));
  return code;
}

std::variant<CategoryRow, NewCategoryRefusal> CheckNewCategory(
    CategoryKind kind, std::u16string_view numberText, std::u16string_view name,
    const std::vector<CategoryRow>& rows) {
  if (name.empty() || numberText.empty()) return NewCategoryRefusal::MissingField;
  std::optional<std::u16string> code = FormCategoryCode(kind, numberText);
  if (!code) return NewCategoryRefusal::InvalidNumber;
  if (!IsCp932Encodable(name)) return NewCategoryRefusal::InvalidName;
  // Codes in the rows stand as read, unpadded, so a row with code "7" does not block a new "007".
  if (std::any_of(rows.begin(), rows.end(),
                  [&](const CategoryRow& row) { return row.code == *code; })) {
    return NewCategoryRefusal::DuplicateCode;
  }
  return CategoryRow{std::move(*code), std::u16string(name)};
}

}  // namespace velmora
