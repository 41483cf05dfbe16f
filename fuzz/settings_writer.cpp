// Settings stored into a profile of any bytes read back as stored once the profile has been
// turned into bytes and parsed again.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/encoding/cp932.h"
#include "core/settings/profile_file.h"
#include "core/settings/settings_file.h"

using velmora::ProfileFile;
using velmora::Settings;
using velmora::WindowState;

namespace {

int32_t Twips(const uint8_t* data) {
  return static_cast<int32_t>(static_cast<uint32_t>(data[0]) | data[1] << 8 | data[2] << 16 |
                              static_cast<uint32_t>(data[3]) << 24);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first bytes choose the settings to store; the rest is the file.
  constexpr size_t kChoice = 17;
  if (size < kChoice) return 0;
  const std::string_view file(reinterpret_cast<const char*>(data + kChoice), size - kChoice);
  ProfileFile profile = ProfileFile::Parse(file);

  Settings settings;
  settings.checkSave = data[0] & 1;
  settings.autoOpen = data[0] & 2;
  settings.nonMsg = data[0] & 4;
  settings.saveWindowSize = data[0] & 8;
  settings.backup = data[0] & 0x80;
  settings.placement = {Twips(data + 1), Twips(data + 5), Twips(data + 9), Twips(data + 13),
                        static_cast<WindowState>((data[0] >> 4) % 3)};
  // A first line holds no line break, so it is always a path that can be stored.
  settings.lastSaveFile =
      velmora::DecodeCp932(file.substr(0, std::min(file.find('\r'), file.find('\n'))));
  velmora::StoreSettings(profile, settings);

  const std::string bytes = profile.ToBytes();
  const ProfileFile reparsed = ProfileFile::Parse(bytes);
  const Settings loaded = velmora::SettingsFromProfile(reparsed);
  if (loaded.checkSave != settings.checkSave || loaded.autoOpen != settings.autoOpen ||
      loaded.nonMsg != settings.nonMsg || loaded.saveWindowSize != settings.saveWindowSize ||
      loaded.backup != settings.backup) {
    __builtin_trap();
  }
  // The path comes back as its CP932 bytes read again: where CP932 has two forms of one
  // character the stored form is the one Windows writes, which next to a stray byte may read
  // as another character.
  // Equal bytes read as equal text; only other bytes are decoded to be compared.
  const std::string stored = velmora::EncodeCp932(settings.lastSaveFile).value_or("");
  const std::optional<std::string_view> kept = reparsed.GetBytes(u"Path", u"LastSaveFile");
  if (!kept || (*kept != stored && velmora::DecodeCp932(*kept) != velmora::DecodeCp932(stored))) {
    __builtin_trap();
  }
  if (settings.saveWindowSize) {
    if (loaded.placement.state != settings.placement.state) __builtin_trap();
    if (settings.placement.state == WindowState::Normal &&
        (loaded.placement.top != settings.placement.top ||
         loaded.placement.left != settings.placement.left ||
         loaded.placement.width != settings.placement.width ||
         loaded.placement.height != settings.placement.height)) {
      __builtin_trap();
    }
  }
  return 0;
}
