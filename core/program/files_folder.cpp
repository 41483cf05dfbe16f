#include "core/program/files_folder.h"

#include <unistd.h>

#include <iterator>
#include <system_error>

#include "installed_folders.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr char kConfigurationSubfolder[] = "velmora";

// The XDG base directory rules count an empty or relative value as unset.
std::optional<fs::path> UsableBase(const std::optional<std::string>& value) {
  if (!value || value->empty()) return std::nullopt;
  fs::path base(*value);
  if (!base.is_absolute()) return std::nullopt;
  return base;
}

// Makes the missing folders of `folder` one by one, so that each one made is its owner's
// alone, as the XDG base directory rules ask of configuration folders.
void MakeOwnersFolder(const fs::path& folder) {
  std::error_code error;
  if (fs::exists(folder, error) || folder == folder.parent_path()) return;
  MakeOwnersFolder(folder.parent_path());
  if (fs::create_directory(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
}

}  // namespace

fs::path ChooseFilesFolder(const ProgramPlace& place, const ConfigurationEnvironment& environment) {
  if (!place.installed && place.writable) return place.folder;
  if (const std::optional<fs::path> base = UsableBase(environment.xdgConfigHome)) {
    return *base / kConfigurationSubfolder;
  }
  if (const std::optional<fs::path> home = UsableBase(environment.home)) {
    return *home / ".config" / kConfigurationSubfolder;
  }
  return place.folder;
}

std::vector<fs::path> InstalledProgramFolders() {
  return {std::begin(kInstalledProgramFolders), std::end(kInstalledProgramFolders)};
}

fs::path PrepareFilesFolder(const fs::path& programFolder,
                            const std::vector<fs::path>& installedFolders,
                            const ConfigurationEnvironment& environment) {
  ProgramPlace place{programFolder, false, access(programFolder.c_str(), W_OK) == 0};
  for (const fs::path& installed : installedFolders) {
    std::error_code ignored;
    place.installed = place.installed || fs::equivalent(programFolder, installed, ignored);
  }
  fs::path folder = ChooseFilesFolder(place, environment);
  if (folder != programFolder) MakeOwnersFolder(folder);
  return folder;
}

}  // namespace velmora
