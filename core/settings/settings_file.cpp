/*
 * Turns profile lines into typed settings and back. Loading starts from a default Settings and
 * replaces a field only where its text is valid, so a damaged value costs that one setting and not
 * the rest. Saving goes the other way over the file's present bytes: they are parsed, the known
 * keys are set in them, and the result is written only if it differs, which keeps foreign lines.
 */
#include "core/settings/settings_file.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/settings/last_ledger_path.h"
#include "core/text/ascii_text.h"
#include "core/text/number_conversion.h"

namespace velmora {
namespace {

constexpr std::u16string_view kSetting = u"Setting";
constexpr std::u16string_view kAdjust = u"Adjust";
constexpr std::u16string_view kClosingDay = u"ClosingDay";

// Flags and numbers are ASCII words, which their CP932 bytes read as they stand.
bool ReadFlag(const ProfileFile& profile, std::u16string_view key, bool fallback) {
  // A missing key and an unknown word end alike: " true " gives true, while "1" gives the
  // fallback.
  const std::optional<std::string_view> bytes = profile.GetBytes(kSetting, key);
  if (!bytes) return fallback;
  const std::string_view word = TrimBlanks(*bytes);
  if (EqualsIgnoringAsciiCase(word, "True")) return true;
  if (EqualsIgnoringAsciiCase(word, "False")) return false;
  return fallback;
}

std::optional<int64_t> ReadNumber(const ProfileFile& profile, std::u16string_view key) {
  const std::optional<std::string_view> bytes = profile.GetBytes(kAdjust, key);
  if (!bytes) return std::nullopt;
  return ReadWholeNumber(*bytes);
}

int32_t ReadTwips(const ProfileFile& profile, std::u16string_view key, int32_t fallback) {
  const std::optional<int64_t> value = ReadNumber(profile, key);
  // The range is tested on the 64-bit value, before the cast could wrap it: 3000000000 gives the
  // fallback instead of a negative position.
  if (!value || *value < std::numeric_limits<int32_t>::min() ||
      *value > std::numeric_limits<int32_t>::max()) {
    return fallback;
  }
  return static_cast<int32_t>(*value);
}

WindowState ReadWindowState(const ProfileFile& profile, WindowState fallback) {
  const std::optional<int64_t> value = ReadNumber(profile, u"WindowState");
  // Keeps a number such as 3 from becoming a WindowState that no enumerator names.
  if (!value || *value < 0 || *value > 2) return fallback;
  return static_cast<WindowState>(*value);
}

std::u16string_view FlagText(bool flag) { return flag ? u"True" : u"False"; }

// A closing day that is no number or none of 1 to 28 reads as 末日.
int ReadClosingDay(const ProfileFile& profile) {
  const std::optional<std::string_view> bytes = profile.GetBytes(kSetting, kClosingDay);
  const std::optional<int64_t> day = bytes ? ReadWholeNumber(*bytes) : std::nullopt;
  if (!day || *day < 1 || *day > kLastClosingDay) return kClosingMonthEnd;
  return static_cast<int>(*day);
}

}  // namespace

Settings SettingsFromProfile(const ProfileFile& profile) {
  // The struct's own initial values serve as the fallbacks below, so a default is changed in the
  // struct alone.
  Settings settings;
  settings.checkSave = ReadFlag(profile, u"CheckSave", settings.checkSave);
  settings.autoOpen = ReadFlag(profile, u"AutoOpen", settings.autoOpen);
  settings.nonMsg = ReadFlag(profile, u"NonMsg", settings.nonMsg);
  settings.saveWindowSize = ReadFlag(profile, u"SaveWindowSize", settings.saveWindowSize);
  settings.backup = ReadFlag(profile, u"Backup", settings.backup);
  settings.closingDay = ReadClosingDay(profile);
  // Tests the value just read, so the flag has to be loaded before this point; the same holds for
  // saveWindowSize below.
  if (settings.autoOpen) {
    settings.lastSaveFile = ReadLastLedgerPath(profile);
  }
  if (settings.saveWindowSize) {
    WindowPlacement& placement = settings.placement;
    placement.top = ReadTwips(profile, u"Top", placement.top);
    placement.left = ReadTwips(profile, u"Left", placement.left);
    placement.width = ReadTwips(profile, u"Width", placement.width);
    placement.height = ReadTwips(profile, u"Height", placement.height);
    placement.state = ReadWindowState(profile, placement.state);
  }
  return settings;
}

Settings LoadSettingsFile(const std::filesystem::path& file, SmallFileState* state) {
  // An empty profile has no keys, so each read falls back to its default.
  return SettingsFromProfile(ProfileFile::Read(file, state).value_or(ProfileFile()));
}

void StoreSettings(ProfileFile& profile, const Settings& settings) {
  profile.Set(kSetting, u"CheckSave", FlagText(settings.checkSave));
  profile.Set(kSetting, u"AutoOpen", FlagText(settings.autoOpen));
  profile.Set(kSetting, u"NonMsg", FlagText(settings.nonMsg));
  StoreLastLedgerPath(profile, settings.lastSaveFile);
  profile.Set(kSetting, u"SaveWindowSize", FlagText(settings.saveWindowSize));
  profile.Set(kSetting, u"Backup", FlagText(settings.backup));
  // A household that never set a closing day keeps the file it always had.
  if (settings.closingDay != kClosingMonthEnd || profile.GetBytes(kSetting, kClosingDay)) {
    // Month end is written too once the key exists; otherwise an old 25 would stay in the file and
    // come back at the next load.
    profile.Set(kSetting, kClosingDay, DecimalText(settings.closingDay));
  }
  const WindowPlacement& placement = settings.placement;
  // When minimized or maximized, the four numbers already in the file stay, so the last normal
  // rectangle is not lost.
  if (placement.state == WindowState::Normal) {
    profile.Set(kAdjust, u"Top", DecimalText(placement.top));
    profile.Set(kAdjust, u"Left", DecimalText(placement.left));
    profile.Set(kAdjust, u"Width", DecimalText(placement.width));
    profile.Set(kAdjust, u"Height", DecimalText(placement.height));
  }
  profile.Set(kAdjust, u"WindowState", DecimalText(static_cast<int16_t>(placement.state)));
}

SaveOutcome SaveSettingsFile(const std::filesystem::path& file, const Settings& settings) {
  // The raw bytes are kept for the comparison below. A missing file yields empty bytes, not
  // nullopt, so a first save goes on and creates it.
  const std::optional<std::string> held = ProfileFile::ReadBytes(file);
  if (!held) return SaveOutcome::WriteFailed;
  ProfileFile profile = ProfileFile::Parse(*held);
  StoreSettings(profile, settings);
  // A close that changes nothing leaves the file and its time as they were.
  if (profile.ToBytes() == *held) return SaveOutcome::Saved;
  return profile.Save(file);
}

}  // namespace velmora
