#pragma once

#include <cstdint>

#include "core/categories/report_categories.h"
#include "core/encoding/char_prefix.h"
#include "core/ledger/ledger_line.h"

namespace velmora {

// The key of the three characters right after a ledger line's first comma (from the line's
// start when it has none); fewer characters, when the line ends sooner, match no category.
inline uint64_t LedgerCodeKey(const LedgerLine& line) {
  return CodeKey(CharPrefix(line.AfterFirstComma(), 3).Text());
}

}  // namespace velmora
