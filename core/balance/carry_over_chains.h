#pragma once

#include <filesystem>
#include <memory>
#include <mutex>

#include "core/balance/carry_over.h"

namespace velmora {

// The carry-over chain the main window keeps from one opening of a report to the next, so that
// a second opening reads only the months that changed. One folder at a time: the one the
// user works in.
class CarryOverChains {
 public:
  // The chain kept when it serves these files and this closing day, else a new one kept in its
  // place.
  std::shared_ptr<CarryOverChain> For(const std::filesystem::path& codeFile,
                                      const std::filesystem::path& folder, int closingDay);

 private:
  std::mutex mutex_;
  std::shared_ptr<CarryOverChain> kept_;
};

}  // namespace velmora
