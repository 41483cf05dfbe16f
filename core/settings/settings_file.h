#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/files/save_outcome.h"
#include "core/settings/preferences.h"
#include "core/settings/profile_file.h"

namespace velmora {

enum class WindowState : int16_t { Normal = 0, Minimized = 1, Maximized = 2 };

// The main window's outer placement in twips, as the settings file keeps it.
struct WindowPlacement {
  int32_t top = 0;
  int32_t left = 0;
  int32_t width = 8775;
  int32_t height = 5475;
  WindowState state = WindowState::Normal;
};

// What the settings file carries from one run to the next: the preferences, the last ledger
// and the window's placement.
struct Settings : Preferences {
  std::u16string lastSaveFile;  // read only when autoOpen is set
  WindowPlacement placement;    // meaningful only when saveWindowSize is set
};

// Reads the settings from a profile. Missing keys, and texts edited by hand that are no valid
// value (a flag other than True/False, a size that is no number, a state other than 0 to 2),
// take the key's default; a closing day other than 1 to 28 reads as 末日. Flags are matched without
// regard to ASCII letter case and blanks around them. The last ledger path is read only when
// autoOpen is set and the placement only when saveWindowSize is set; otherwise they keep their
// defaults.
Settings SettingsFromProfile(const ProfileFile& profile);

// Reads the settings file by SettingsFromProfile. A file missing or not read (ProfileFile::Read;
// `state` tells why) gives the defaults.
Settings LoadSettingsFile(const std::filesystem::path& file, SmallFileState* state = nullptr);

// Stores the flags, the closing day when one is set or the file holds one already, and the
// last ledger path (by StoreLastLedgerPath), then the placement when
// its state is Normal, and the window state always, in that order.
// `settings.placement` is the current placement; its `state` field is what is stored.
void StoreSettings(ProfileFile& profile, const Settings& settings);

// Stores the settings by StoreSettings into the file, keeping everything else in it, with one
// atomic write, and only when that changes the file's bytes. A file that ProfileFile::Read does
// not read is left as it is (WriteFailed).
SaveOutcome SaveSettingsFile(const std::filesystem::path& file, const Settings& settings);

}  // namespace velmora
