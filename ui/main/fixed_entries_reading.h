#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "core/fixed_entries/fixed_entries_file.h"
#include "ui/toolkit/prompts.h"

class QWidget;

namespace velmora {

// The lines of the fixed entries file for a command that needs them: the editor, or adding
// them to the ledger. Nothing when the file cannot be read, after the user is told why.
std::optional<std::vector<FixedEntryLine>> ReadFixedEntriesOrTell(
    Prompts& prompts, QWidget* parent, const std::filesystem::path& file);

}  // namespace velmora
