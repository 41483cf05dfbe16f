// The category table and the editor's rows from any bytes: no crash, and the table is the
// first 21 rows with their codes fitted to three characters.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/categories/category_file.h"
#include "core/categories/category_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const velmora::CategoryTable table = velmora::ParseCategoryTable(bytes);
  const std::vector<velmora::CategoryRow> rows = velmora::ParseCategoryRows(bytes);

  const size_t count = table.categories.size();
  if (count > velmora::CategoryTable::kCapacity) __builtin_trap();
  if (count != std::min(rows.size(), velmora::CategoryTable::kCapacity)) __builtin_trap();
  if (table.preselectFirst != (count > 0 && rows.size() <= count)) __builtin_trap();
  for (size_t i = 0; i < count; ++i) {
    const velmora::Category& category = table.categories[i];
    if (category.code != velmora::ToCodeField(rows[i].code)) __builtin_trap();
    if (category.name != rows[i].name) __builtin_trap();
    const std::optional<size_t> found = table.Find(category.code);
    if (!found || *found > i) __builtin_trap();
  }
  return 0;
}
