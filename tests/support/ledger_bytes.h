#pragma once

#include <string>
#include <string_view>

#include "core/ledger/ledger.h"

namespace velmora::testing {

// The bytes a save of the ledger writes, gathered in memory instead of in a file.
inline std::string LedgerFileBytes(const Ledger& ledger) {
  std::string bytes;
  ledger.ForEachFilePiece([&bytes](std::string_view piece) { bytes.append(piece); });
  return bytes;
}

}  // namespace velmora::testing
