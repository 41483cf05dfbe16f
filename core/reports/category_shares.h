#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/reports/ledger_span.h"
#include "core/reports/line_refusal.h"

namespace velmora {

// One row of the composition chart, in the order of the category code file.
struct CategoryShare {
  std::u16string name;
  bool income = false;  // the code's first digit is 0
  int row = 0;          // row number s: k + 1 for income, k + 2 for expenditure (k 0-based)
  int32_t percent = 0;  // share of its kind's total, rounded half to even; 0 when that is 0
};

// Nothing when the ledger's file does not exist, or the drawing must end quietly (the category
// file unreadable, an amount or kind of a matching line no number, a code that does not begin
// with a digit, a sum, total or share out of the signed 32-bit range).
// When a line ends it, `refusal` (when given) is set to that line and why; not for a period,
// whose line numbers would count the lines of two files.
std::optional<std::vector<CategoryShare>> ComputeShares(
    const std::filesystem::path& codeFile, const LedgerSpan& ledger,
    std::optional<LineRefusal>* refusal = nullptr);

// The same on the files' CP932 bytes, once both have been read.
std::optional<std::vector<CategoryShare>> SharesFromBytes(
    std::string_view codeFile, std::string_view ledger,
    std::optional<LineRefusal>* refusal = nullptr);

}  // namespace velmora
