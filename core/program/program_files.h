#pragma once

namespace velmora {

// The names of the program's own files in its files folder (see files_folder.h).
inline constexpr char kCategoryFileName[] = "vlmcode.ini";
inline constexpr char kSettingsFileName[] = "vlm.ini";

}  // namespace velmora
