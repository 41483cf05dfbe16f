#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "core/folder/ledger_folder.h"
#include "core/ledger/ledger.h"
#include "core/search/search_query.h"

namespace velmora {

// An entry a search found, as the window opens it: its month's ledger and its line as stored,
// which also finds it again in the ledger once that is open.
struct SearchHit {
  LedgerMonth month;
  std::string line;   // CP932, without its break
  size_t occurrence;  // the equal lines before it in its file: the second of two equal rides is 1
};

// The lines a search found in one month, in the order of the file's lines, held one after
// another in one string: a search that finds a million entries makes no allocation for each,
// and a hit becomes a SearchHit only when the window opens it.
class MonthHits {
 public:
  void Add(std::string_view line) {
    lines_ += line;
    ends_.push_back(lines_.size());
  }

  size_t size() const { return ends_.size(); }
  bool empty() const { return ends_.empty(); }
  std::string_view Line(size_t k) const;
  // The equal lines before the k-th. Each of them is a hit as well, since whether a line
  // matches depends on its bytes alone, so the hits before it are all there is to count.
  size_t Occurrence(size_t k) const;

 private:
  std::string lines_;
  std::vector<size_t> ends_;  // where each line ends in lines_
};

// What the search found in one month.
struct MonthSearched {
  LedgerMonth month;
  MonthHits hits = {};
  bool unreadable = false;  // the month's file could not be read to its end
};

// Reads the months of the folder within the query's months, from the newest back, and hands
// each month's hits to `found` as soon as that month is read, so that the first results show
// while older months are still read. A month whose file cannot be read is handed over marked
// so, with what was found before the fault, and the search goes on. Ends early once a stop is
// requested.
//
// A search for words looks only at the lines that hold the bytes of some CP932 character whose
// search form gives one of the words' units (Cp932SourcesOf); no other line can match. On ten
// years of months (120 ledgers of 100,000 lines, 379 MB, bench/core/search_bench.cpp,
// BM_SearchWord; medians of 3 runs by turns, load average 7 on 15 cores) that takes a search
// from 493 ms to 114 ms, where grep -c -F of the word's bytes takes about 155 ms. The plain
// search that looks at every line is the tests' reference.
void SearchFolder(const LedgerFolder& folder, const SearchQuery& query, const std::stop_token& stop,
                  const std::function<void(MonthSearched)>& found);

// The position of `hit` in `ledger`, the open ledger of its month, found again by its line, the
// k-th of its equal lines: the open ledger may have been sorted or changed since the search read
// its file. Nothing when the ledger no longer holds it.
std::optional<size_t> FindHitInLedger(const Ledger& ledger, const SearchHit& hit);

// The count and the sums of what a search found, as the reports count income and expenditure:
// codes beginning with "0" and "1"; an amount that does not read adds nothing.
struct SearchTotals {
  size_t count = 0;
  int64_t income = 0;
  int64_t expenditure = 0;

  // A hit's line as stored.
  void Add(std::string_view line);
};

}  // namespace velmora
