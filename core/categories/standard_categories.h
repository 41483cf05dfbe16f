#pragma once

#include <vector>

#include "core/categories/category_file.h"

namespace velmora {

// The categories a household starts with when it takes the offer at the first start: four of
// income and fourteen of expenditure, the headings most Japanese household books use. Written
// as the category editor writes its rows, so the editor shows them for changes.
std::vector<CategoryRow> StandardCategories();

}  // namespace velmora
