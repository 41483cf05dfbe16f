#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/encoding/cp932.h"
#include "core/files/save_outcome.h"
#include "core/settings/profile_file.h"

namespace velmora::testing {

// One value of a private-profile file at a time, the way a person or another program reads
// and edits it.

// The value stored under the key as text, or nothing when the section or key is missing.
inline std::optional<std::u16string> ProfileText(const ProfileFile& profile,
                                                 std::u16string_view section,
                                                 std::u16string_view key) {
  const std::optional<std::string_view> bytes = profile.GetBytes(section, key);
  if (!bytes) return std::nullopt;
  return DecodeCp932(*bytes);
}

// The stored text, or `fallback` when the file, section or key is missing.
inline std::u16string ReadIni(std::u16string_view section, std::u16string_view key,
                              std::u16string_view fallback, const std::filesystem::path& file) {
  std::optional<std::u16string> value =
      ProfileText(ProfileFile::Read(file).value_or(ProfileFile()), section, key);
  return value ? std::move(*value) : std::u16string(fallback);
}

// Stores one value, keeping everything else in the file. False when the value was refused or
// the file could not be read or written; the old file is then whole.
inline bool WriteIni(std::u16string_view section, std::u16string_view key,
                     std::u16string_view value, const std::filesystem::path& file) {
  std::optional<ProfileFile> profile = ProfileFile::Read(file);
  return profile && profile->Set(section, key, value) && profile->Save(file) == SaveOutcome::Saved;
}

}  // namespace velmora::testing
