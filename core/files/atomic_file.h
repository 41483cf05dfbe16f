#pragma once

#include <filesystem>
#include <string_view>

namespace velmora {

// Writes one of the program's small files whole, as SaveFile does, in place where that is the
// only way; whether it was written.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view content);

}  // namespace velmora
