#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "core/files/save_outcome.h"
#include "core/files/small_file.h"
#include "core/fixed_entries/fixed_entry.h"

namespace velmora {

// Every line of the file (CP932, CR LF), each read as an entry or kept as invalid; an empty
// list when the file does not exist, nothing when it exists and is not read (unreadable, over
// the small files' size; `state` tells which).
std::optional<std::vector<FixedEntryLine>> ReadFixedEntriesFile(const std::filesystem::path& file,
                                                                SmallFileState* state = nullptr);

// Writes each line's text, CR LF after each, atomically. A text that CP932 cannot represent
// gives Unencodable before anything is written.
SaveOutcome WriteFixedEntriesFile(const std::filesystem::path& file,
                                  const std::vector<FixedEntryLine>& lines);

}  // namespace velmora
