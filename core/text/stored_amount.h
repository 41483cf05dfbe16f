#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/text/number_conversion.h"

namespace velmora {

// ReadAmount of the amount of a stored ledger line. One to nine plain digits, the form the
// program writes, are read straight from them: nine digits always fit in 32 bits, and leading
// zeros read as ReadAmount reads them. Anything else (a sign, blanks, grouping, a fraction, no
// digits, more digits) goes through ReadAmount.
//
// Speed: a search for a range of amounts reads the amount of every line of ten years
// (bench_search_bench BM_SearchAmountRange, 120 months of 100,000 lines, 379 MB; medians of 3
// runs by turns, load average 7 on 15 cores): 264 ms with ReadAmount, 195 ms with this, where
// grep -c -F of a word takes about 155 ms.
// ReadAmount stays the reference: stored_amount_test.cpp and the fuzz target of the number
// conversions hold this one to it.
inline std::optional<int32_t> ReadStoredAmount(std::string_view cp932Bytes) {
  constexpr size_t kDigitsThatFit = 9;
  if (cp932Bytes.empty() || cp932Bytes.size() > kDigitsThatFit) return ReadAmount(cp932Bytes);
  int32_t amount = 0;
  for (const char c : cp932Bytes) {
    const unsigned digit = static_cast<unsigned char>(c) - unsigned{'0'};
    if (digit > 9) return ReadAmount(cp932Bytes);
    amount = amount * 10 + static_cast<int32_t>(digit);
  }
  return amount;
}

}  // namespace velmora
