// The settings from any bytes read as a profile: no crash, and a profile no write has touched
// keeps every line, so that the bytes it gives read back as the same settings and give
// themselves again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/settings/profile_file.h"
#include "core/settings/settings_file.h"

namespace {

bool Same(const velmora::Settings& a, const velmora::Settings& b) {
  return a.checkSave == b.checkSave && a.autoOpen == b.autoOpen && a.nonMsg == b.nonMsg &&
         a.saveWindowSize == b.saveWindowSize && a.backup == b.backup &&
         a.lastSaveFile == b.lastSaveFile && a.placement.top == b.placement.top &&
         a.placement.left == b.placement.left && a.placement.width == b.placement.width &&
         a.placement.height == b.placement.height && a.placement.state == b.placement.state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  const velmora::ProfileFile profile = velmora::ProfileFile::Parse(file);
  const velmora::Settings settings = velmora::SettingsFromProfile(profile);
  const std::string bytes = profile.ToBytes();
  const velmora::ProfileFile reparsed = velmora::ProfileFile::Parse(bytes);
  if (!Same(velmora::SettingsFromProfile(reparsed), settings)) __builtin_trap();
  if (reparsed.ToBytes() != bytes) __builtin_trap();
  return 0;
}
