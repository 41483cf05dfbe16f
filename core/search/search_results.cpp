/*
 * Numbers the hits of the appended months as one run of rows, each block storing just its
 * cumulative end, so a binary search finds a row's block.
 */
#include "core/search/search_results.h"

#include <algorithm>
#include <string>
#include <utility>

namespace velmora {

void SearchResults::Append(MonthSearched month) {
  if (month.hits.empty()) return;
  // Taken before the move below, which may leave month.hits without its size.
  const size_t endRow = size() + month.hits.size();
  months_.push_back({month.month, std::move(month.hits), endRow});
}

const SearchResults::Rows& SearchResults::Of(size_t row) const {
  // With ends 3 and 5, row 3 falls in the second block; a row at or past size() would dereference
  // end().
  return *std::upper_bound(months_.begin(), months_.end(), row,
                           [](size_t wanted, const Rows& rows) { return wanted < rows.endRow; });
}

std::string_view SearchResults::Line(size_t row) const {
  const Rows& rows = Of(row);
  return rows.hits.Line(row - FirstRow(rows));
}

SearchHit SearchResults::Hit(size_t row) const {
  const Rows& rows = Of(row);
  const size_t k = row - FirstRow(rows);
  return {rows.month, std::string(rows.hits.Line(k)), rows.hits.Occurrence(k)};
}

}  // namespace velmora
