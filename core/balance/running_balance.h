#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/balance/balance_file.h"
#include "core/categories/report_categories.h"
#include "core/ledger/ledger.h"
#include "core/reports/category_index.h"

namespace velmora {

// What the entries of a ledger add up to, entry by entry in the ledger's order, each counted
// exactly as the monthly summary counts its line over the code file's categories
// (summary_line.h): an entry whose code is in no category adds nothing, so that the last
// entry's sum is the month's 収支 and the list ends on the 次月繰越 that 集計 shows. An entry of a
// category whose amount does not read makes the summary refuse the month, so that its 次月繰越
// is not known: from that entry on the sum is not known either.
//
// The month's corrections (CorrectionsOf) count from their day on: on each entry of a later
// day, and on the last entry whatever its day, since the month hands them on with its 次月繰越.
//
// The sums are kept once worked out and read on only as far as asked, so that a list shows
// the rows in view without reading a million entries at each paint; a change tells from
// which entry on they no longer hold.
class RunningBalance {
 public:
  explicit RunningBalance(const std::vector<ReportCategory>& categories = {},
                          const std::vector<BalanceCheckpoint>& corrections = {});

  // The entries from `index` on changed, came in or went.
  void ChangedFrom(size_t index);

  // The sum of the entries 0 to `index` of `ledger`, which changed only as told; nothing from an
  // entry whose amount does not read on.
  std::optional<int64_t> Through(const Ledger& ledger, size_t index);

  // The money on hand after entry `index` (残高): what the month took over plus the sum through
  // the entry and the corrections made by then; nothing while what it took over is not known,
  // and nothing when the sum is not.
  std::optional<int64_t> OnHandAfter(std::optional<int64_t> carriedIn, const Ledger& ledger,
                                     size_t index);

 private:
  struct Correction {
    uint32_t packedDay;  // PackDate of its day, as the ledger's dates are packed
    int64_t amount;
  };

  CategoryIndex categories_;
  std::vector<Correction> corrections_;
  // Of the entries up to each, as far as read; kNoNumber once not known, which keeps them half
  // the size of optional sums.
  std::vector<int64_t> sums_;
};

}  // namespace velmora
