#pragma once

#include <filesystem>
#include <string_view>

namespace velmora {

// Replaces the file at `target` with `content`: writes a temporary file in the same folder,
// flushes and fsyncs it and renames it over the target. On false the old file is untouched
// and no temporary file is left behind.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view content);

}  // namespace velmora
