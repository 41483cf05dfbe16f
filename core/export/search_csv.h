#pragma once

#include <string>

#include "core/categories/category_table.h"
#include "core/search/search_results.h"

namespace velmora {

// The hits of a search as the ledger's CSV export writes entries, with the file each stands
// in: 日付, 区分コード, 区分名, 内訳, 金額, ファイル. `table` names the categories.
std::string SearchHitsCsv(const SearchResults& hits, const CategoryTable& table);

}  // namespace velmora
