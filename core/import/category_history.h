#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/folder/ledger_folder.h"
#include "core/folder/ledger_month.h"

namespace velmora {

// The categories that the household gave each description in its recent ledgers, so that
// a row of the same shop as last month gets the same category without a click.
class CategoryHistory {
 public:
  // Counts each entry of the ledger's CP932 lines under its description's comparison form.
  // Ledgers are added oldest first: of two codes given equally often, the later one counts.
  void AddLedger(std::string_view ledgerBytes);

  // The code most often given to the description (in the comparison form) among the codes of
  // the row's kind ("0" first for money in); nothing when it was never given one.
  std::optional<std::u16string> MostFrequent(std::u16string_view foldedDescription,
                                             bool income) const;

 private:
  struct CodeCount {
    std::u16string code;
    size_t count = 0;
    size_t lastSeen = 0;
  };

  std::unordered_map<std::u16string, std::vector<CodeCount>> byDescription_;
  size_t seen_ = 0;
};

// How far back the history looks: a year, so that every season's bills are in it.
inline constexpr int kHistoryMonths = 12;

// The history of the folder's ledgers of the kHistoryMonths months that end with `last`.
CategoryHistory ReadCategoryHistory(const LedgerFolder& folder, LedgerMonth last);

}  // namespace velmora
