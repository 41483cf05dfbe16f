#pragma once

#include <cstdint>

#include "core/categories/report_categories.h"
#include "core/encoding/char_prefix.h"
#include "core/ledger/ledger_line.h"

namespace velmora {

// The key of the three characters right after a ledger line's first comma (from the line's
// start when it has none); fewer characters, when the line ends sooner, match no category.
inline uint64_t LedgerCodeKey(const LedgerLine& line) {
  const std::string_view code = line.AfterFirstComma();
  if (CharPrefix::StartsWithAscii(code, 3)) {
    return uint64_t{static_cast<unsigned char>(code[0])} |
           uint64_t{static_cast<unsigned char>(code[1])} << 16 |
           uint64_t{static_cast<unsigned char>(code[2])} << 32;
  }
  return CodeKey(CharPrefix(code, 3).Text());
}

}  // namespace velmora
