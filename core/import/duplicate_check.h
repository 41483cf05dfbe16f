#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "core/import/import_row.h"

namespace velmora {

// The entries that the target ledgers hold already, against which a statement's rows are
// checked, so that a statement that overlaps the last one imports only what is new.
class DuplicateCheck {
 public:
  // Adds the entries of a ledger's CP932 lines.
  void AddLedger(std::string_view ledgerBytes);
  void AddLine(std::string_view cp932Line);

  // Marks the ticked rows, in order, that the ledgers hold already: Duplicate when an entry
  // of the same date, amount and description (in the comparison form) is not yet matched by
  // an earlier row, so that two equal rides of one day are two rides; else Similar when an
  // entry holds the same amount within kSimilarDays days under another description, since
  // the user may have typed it by hand. Either is unticked. Only entries of the row's
  // direction count (a code starting "0" is money in, any other money out; a card's refund
  // is money out): a transfer of 10,000 out is no copy of one of 10,000 in.
  void Mark(std::vector<ImportRow>& rows) const;

  static constexpr int kSimilarDays = 3;

 private:
  struct Known {
    int day = 0;  // days from 1970-01-01
    int32_t amount = 0;
    bool income = false;
    std::u16string folded;
    std::u16string shown;  // "10/05 スーパー 2,180"
  };

  std::vector<Known> known_;
};

}  // namespace velmora
