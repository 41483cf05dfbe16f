#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "core/folder/ledger_month.h"
#include "core/search/ledger_search.h"

namespace velmora {

// Everything a search found, row after row as its months came in: what the search window
// lists and exports. A row is read off its month's hits only when it is shown.
class SearchResults {
 public:
  void Clear() { months_.clear(); }
  // Adds the month's hits after the rows there are.
  void Append(MonthSearched month);

  size_t size() const { return months_.empty() ? 0 : months_.back().endRow; }
  LedgerMonth Month(size_t row) const { return Of(row).month; }
  std::string_view Line(size_t row) const;
  SearchHit Hit(size_t row) const;

 private:
  struct Rows {
    LedgerMonth month;
    MonthHits hits;
    size_t endRow;  // one past the month's last row
  };

  const Rows& Of(size_t row) const;
  size_t FirstRow(const Rows& rows) const { return rows.endRow - rows.hits.size(); }

  std::vector<Rows> months_;
};

}  // namespace velmora
