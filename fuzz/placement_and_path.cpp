// Two things the start-up reads from the settings file that anyone may have written.
// A restored placement fitted to the screens lies wholly on one of them, is fitted already
// when fitted again, and is kept as it is when it lay on a screen before and is not empty. A ledger
// path stored in the settings comes back exactly from the file's bytes, whatever it holds, and its
// escaped form is printable ASCII.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/encoding/cp932.h"
#include "core/settings/last_ledger_path.h"
#include "core/settings/placement_fit.h"
#include "core/settings/profile_file.h"
#include "core/text/escaped_utf8.h"

namespace {

using velmora::ScreenArea;
using velmora::WindowPlacement;

class Input {
 public:
  Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint32_t Take32() {
    uint32_t value = 0;
    const size_t taken = std::min(size_, sizeof value);
    std::memcpy(&value, data_, taken);
    data_ += taken;
    size_ -= taken;
    return value;
  }
  uint8_t Take8() { return static_cast<uint8_t>(Take32() & 0xFF); }
  // The input need not be aligned for 16-bit units, so they are copied out.
  std::u16string Rest16() const {
    std::u16string units(size_ / 2, u'\0');
    std::memcpy(units.data(), data_, units.size() * sizeof(char16_t));
    return units;
  }
  std::string_view Rest() const { return {reinterpret_cast<const char*>(data_), size_}; }

 private:
  const uint8_t* data_;
  size_t size_;
};

bool Within(const WindowPlacement& window, const ScreenArea& screen) {
  return window.width >= 0 && window.height >= 0 && window.left >= screen.left &&
         window.top >= screen.top &&
         int64_t{window.left} + window.width <= screen.left + screen.width &&
         int64_t{window.top} + window.height <= screen.top + screen.height;
}

bool WithinAny(const WindowPlacement& window, const std::vector<ScreenArea>& screens) {
  for (const ScreenArea& screen : screens) {
    if (Within(window, screen)) return true;
  }
  return false;
}

bool Same(const WindowPlacement& a, const WindowPlacement& b) {
  return a.top == b.top && a.left == b.left && a.width == b.width && a.height == b.height &&
         a.state == b.state;
}

void CheckPlacementFit(Input& input) {
  WindowPlacement placement;
  placement.top = static_cast<int32_t>(input.Take32());
  placement.left = static_cast<int32_t>(input.Take32());
  placement.width = static_cast<int32_t>(input.Take32());
  placement.height = static_cast<int32_t>(input.Take32());
  // Screens as a platform reports them, in twips: up to a few million either way.
  std::vector<ScreenArea> screens(1 + input.Take8() % 4);
  for (ScreenArea& screen : screens) {
    screen.left = static_cast<int32_t>(input.Take32()) >> 8;
    screen.top = static_cast<int32_t>(input.Take32()) >> 8;
    screen.width = input.Take32() >> 9;
    screen.height = input.Take32() >> 9;
  }
  const size_t primary = input.Take8() % screens.size();
  const WindowPlacement fitted = velmora::FitPlacementToScreens(placement, screens, primary);
  if (!WithinAny(fitted, screens)) __builtin_trap();
  if (!Same(velmora::FitPlacementToScreens(fitted, screens, primary), fitted)) __builtin_trap();
  // An empty window overlaps no screen, so it goes to the primary one's corner.
  const bool empty = placement.width <= 0 || placement.height <= 0;
  if (!empty && WithinAny(placement, screens) && !Same(fitted, placement)) __builtin_trap();
}

// True when every unit is "!" to "~".
bool IsPrintableAscii(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char16_t unit) { return unit >= u'!' && unit <= u'~'; });
}

void CheckPathKeys(Input& input) {
  const bool intoParsedProfile = input.Take8() & 1;
  const std::u16string path = input.Rest16();
  const std::u16string escaped = velmora::EscapeAsUtf8(path);
  if (!IsPrintableAscii(escaped)) __builtin_trap();
  // The form as a settings file holds it: printable ASCII, which CP932 always writes.
  if (velmora::UnescapeUtf8(*velmora::EncodeCp932(escaped)) != path) __builtin_trap();

  // The settings file the path is stored into is the input read as one, or an empty one.
  velmora::ProfileFile profile =
      intoParsedProfile ? velmora::ProfileFile::Parse(input.Rest()) : velmora::ProfileFile();
  velmora::StoreLastLedgerPath(profile, path);
  const std::string bytes = profile.ToBytes();
  if (velmora::ReadLastLedgerPath(velmora::ProfileFile::Parse(bytes)) != path) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input input(data, size);
  if (input.Take8() & 1) {
    CheckPlacementFit(input);
  } else {
    CheckPathKeys(input);
  }
  return 0;
}
