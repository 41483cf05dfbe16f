#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// The variables of the process environment that name a user's configuration folder; unset
// ones are nothing.
struct ConfigurationEnvironment {
  std::optional<std::string> xdgConfigHome;
  std::optional<std::string> home;
};

// Where the program runs from, as far as the choice of its files folder goes.
struct ProgramPlace {
  std::filesystem::path folder;
  bool installed = false;  // the folder is one the program was installed to
  bool writable = false;   // the running user may write the folder
};

// The folder where the program keeps vlmcode.ini, vlm.ini and every file beside them. A copy
// that stands in a folder of its own that the user may write (a build folder, a portable copy
// on a USB stick) keeps them next to itself. An installed one keeps them in
// $XDG_CONFIG_HOME/velmora, by default ~/.config/velmora, whoever runs it: the superuser may
// write /usr/bin, but a system folder is no place for a user's files, and removing the package
// would leave them there. Without any home the program folder is all there is.
std::filesystem::path ChooseFilesFolder(const ProgramPlace& place,
                                        const ConfigurationEnvironment& environment);

// The folders the program is installed to, as the build set them: that of `cmake --install`
// and that of the package.
std::vector<std::filesystem::path> InstalledProgramFolders();

// ChooseFilesFolder for the running user and the program in `programFolder`, which counts as
// installed when it is one of `installedFolders` under any path (a link to it included), with
// the files folder made when it is missing, readable by its owner alone. A folder that cannot
// be made is still the answer: writing there then fails as any failed write does.
std::filesystem::path PrepareFilesFolder(const std::filesystem::path& programFolder,
                                         const std::vector<std::filesystem::path>& installedFolders,
                                         const ConfigurationEnvironment& environment);

}  // namespace velmora
