#pragma once

#include <filesystem>
#include <string_view>

#include "core/completion/completion_index.h"

namespace velmora {

// What the completion of descriptions knows when the ledger file is loaded: the entries of the
// previous month's ledger in the same folder, when the ledger is named yyyymm.vlm and that
// month has one, and then those of the ledger itself. A file that cannot be read adds what was
// read of it.
CompletionIndex LoadCompletionIndex(const std::filesystem::path& ledger);
// The same with the ledger's file bytes at hand, so that only the previous month is read.
CompletionIndex LoadCompletionIndex(const std::filesystem::path& ledger,
                                    std::string_view ledgerBytes);

}  // namespace velmora
