#pragma once

#include <cstddef>

namespace velmora {

// Told by the ledger document before and after each change of its entries, so that a view
// of them (the main list) can follow without a second copy. Positions are 0-based.
class LedgerListener {
 public:
  virtual ~LedgerListener() = default;

  virtual void BeginInsert(size_t at) = 0;
  virtual void EndInsert() = 0;
  virtual void BeginRemove(size_t at) = 0;
  virtual void EndRemove() = 0;
  // Many entries change at once: a load, New, or a sort.
  virtual void BeginReset() = 0;
  virtual void EndReset() = 0;
};

}  // namespace velmora
