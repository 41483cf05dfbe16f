#pragma once

#include <filesystem>

namespace velmora {

// Whether the folder holds an entry of that name, of any kind: a link is not followed, so
// a dangling link counts as standing there, as it does for a rename or a create.
bool EntryExists(const std::filesystem::path& file);

}  // namespace velmora
