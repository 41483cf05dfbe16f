/*
 * Hands out one shared chain, replacing it when the files or the closing day differ; the lock
 * keeps two callers from each building their own.
 */
#include "core/balance/carry_over_chains.h"

namespace velmora {

std::shared_ptr<CarryOverChain> CarryOverChains::For(const std::filesystem::path& codeFile,
                                                     const std::filesystem::path& folder,
                                                     int closingDay) {
  const std::lock_guard lock(mutex_);
  if (!kept_ || !kept_->Serves(codeFile, folder, closingDay)) {
    // Callers still holding the replaced chain keep it alive through their own pointers.
    kept_ = std::make_shared<CarryOverChain>(codeFile, folder, closingDay);
  }
  return kept_;
}

}  // namespace velmora
