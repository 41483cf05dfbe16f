#include "core/balance/running_balance.h"

#include <optional>

#include "core/text/number_conversion.h"

namespace velmora {
namespace {

int64_t SignedAmount(const EntryFieldBytes& fields) {
  if (fields.code.empty() || (fields.code[0] != '0' && fields.code[0] != '1')) return 0;
  const std::optional<int32_t> amount = ReadAmount(fields.amount);
  if (!amount) return 0;
  return fields.code[0] == '0' ? *amount : -int64_t{*amount};
}

}  // namespace

void RunningBalance::ChangedFrom(size_t index) {
  if (index < sums_.size()) sums_.resize(index);
}

int64_t RunningBalance::Through(const Ledger& ledger, size_t index) {
  int64_t sum = sums_.empty() ? 0 : sums_.back();
  while (sums_.size() <= index) {
    sum += SignedAmount(ledger.FieldBytes(sums_.size()));
    sums_.push_back(sum);
  }
  return sums_[index];
}

}  // namespace velmora
