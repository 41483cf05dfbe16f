#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "core/completion/completion_index.h"

namespace velmora {

// The ledger of the month before, in the same folder, when the ledger's name has the form
// yyyymm.vlm (six digits, the extension in any letter case): 202612.vlm gives 202611.vlm and
// 202701.vlm gives 202612.vlm. Nothing for any other name or a month outside 01 to 12.
std::optional<std::filesystem::path> PreviousMonthLedger(const std::filesystem::path& ledger);

// What the completion of descriptions knows when the ledger file is loaded: the entries of the
// previous month's ledger, when there is one, and then those of the ledger itself. A file that
// cannot be read adds nothing.
CompletionIndex LoadCompletionIndex(const std::filesystem::path& ledger);
// The same with the ledger's file bytes at hand, so that only the previous month is read.
CompletionIndex LoadCompletionIndex(const std::filesystem::path& ledger,
                                    std::string_view ledgerBytes);

}  // namespace velmora
