#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/ledger/ledger.h"

namespace velmora {

// What the entries of a ledger add up to, entry by entry in the ledger's order: income codes
// (first digit 0) add their amount, expenditure codes (first digit 1) take it away, as the
// monthly summary's 収支 counts them; an amount that does not read adds nothing.
//
// The sums are kept once worked out and read on only as far as asked, so that a list shows
// the rows in view without reading a million entries at each paint; a change tells from
// which entry on they no longer hold.
class RunningBalance {
 public:
  // The entries from `index` on changed, came in or went.
  void ChangedFrom(size_t index);

  // The sum of the entries 0 to `index` of `ledger`, which changed only as told.
  int64_t Through(const Ledger& ledger, size_t index);

 private:
  std::vector<int64_t> sums_;  // of the entries up to each, as far as read
};

}  // namespace velmora
