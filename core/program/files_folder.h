#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace velmora {

// The variables of the process environment that name a user's configuration folder; unset
// ones are nothing.
struct ConfigurationEnvironment {
  std::optional<std::string> xdgConfigHome;
  std::optional<std::string> home;
};

// The folder where the program keeps vlmcode.ini, vlm.ini and every file beside them. A program
// whose folder it may write (a build folder, a portable copy on a USB stick) keeps them next to
// itself; an installed one, whose folder belongs to the system, keeps them in
// $XDG_CONFIG_HOME/velmora, by default ~/.config/velmora. Without any home the program folder
// is all there is.
std::filesystem::path ChooseFilesFolder(const std::filesystem::path& programFolder,
                                        bool programFolderWritable,
                                        const ConfigurationEnvironment& environment);

// ChooseFilesFolder for the running user, with the folder made when it is missing, readable by
// its owner alone. A folder that cannot be made is still the answer: writing there then fails
// as any failed write does.
std::filesystem::path PrepareFilesFolder(const std::filesystem::path& programFolder,
                                         const ConfigurationEnvironment& environment);

}  // namespace velmora
