#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/small_file.h"

namespace velmora {

// The monthly budget of one expenditure category.
struct Budget {
  std::u16string code;
  int32_t amount = 0;
};

// The budget file vlmbudget.ini as read: CP932 lines "code,amount" ended by CR LF. A line that
// does not read (no three-character code before its first comma, an amount that is not plain
// digits within the 32-bit range, a code already budgeted above it) is kept as it stands and
// ignored; empty lines too.
struct BudgetFile {
  std::vector<std::string> lines;  // every line's bytes, in file order
  std::vector<Budget> budgets;     // the lines that read, in file order
  std::vector<int> unreadLines;    // 1-based numbers of the nonempty lines that do not read
};

BudgetFile ParseBudgetFile(std::string_view bytes);

// A missing file is a file without budgets; nothing when it exists and is not read
// (unreadable, over the small files' size; `state` tells which).
std::optional<BudgetFile> ReadBudgetFile(const std::filesystem::path& file,
                                         SmallFileState* state = nullptr);

// The file with `budgets` in place of the budgets it held: a kept code's line is rewritten where
// it stands, a dropped code's line removed, every line that does not read kept, and new codes
// appended in the given order. Nothing when a code cannot be written in CP932.
std::optional<std::string> FormatBudgetFile(const BudgetFile& old,
                                            const std::vector<Budget>& budgets);

enum class BudgetSaveOutcome { Saved, NotEncodable, WriteFailed };

// Writes the file atomically; a failure leaves the old file whole.
BudgetSaveOutcome WriteBudgetFile(const std::filesystem::path& file, const BudgetFile& old,
                                  const std::vector<Budget>& budgets);

// The budget of a category's code; nothing when it has none.
std::optional<int32_t> FindBudget(const std::vector<Budget>& budgets, std::u16string_view code);

// A budget as the user types it: the reports' amount conversion, not below zero ("1,500" and
// "1500" are 1500, and so are "１，５００" and "１５００" as a Japanese input method gives them);
// nothing when it is no such amount. An empty text is no budget at all and
// is for the caller to tell apart.
std::optional<int32_t> ReadBudgetInput(std::u16string_view text);

}  // namespace velmora
