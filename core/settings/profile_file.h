#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/save_outcome.h"

namespace velmora {

// A private-profile file ("[Section]" lines and "key=value" lines) in CP932. Section and key
// names match without regard to ASCII letter case; a value is read whole, whatever its
// length; every line that is not touched by a write is kept as it stood.
class ProfileFile {
 public:
  // The file's lines; an empty profile when the file does not exist or cannot be read.
  static ProfileFile Read(const std::filesystem::path& file);

  bool existed() const { return existed_; }

  // The value stored under the key, or nothing when the section or key is missing.
  std::optional<std::u16string> Get(std::u16string_view section, std::u16string_view key) const;

  // Stores the value, adding the section or key when missing. Refuses (false, nothing changed)
  // a section, key or value holding a line break, which would make other keys or sections.
  bool Set(std::u16string_view section, std::u16string_view key, std::u16string_view value);

  // Writes the whole profile atomically.
  SaveOutcome Save(const std::filesystem::path& file) const;

 private:
  std::vector<std::u16string> lines_;
  bool existed_ = false;
};

// Reads one value: the stored text, or `fallback` when the file, section or key is missing.
std::u16string ReadIni(std::u16string_view section, std::u16string_view key,
                       std::u16string_view fallback, const std::filesystem::path& file);

// Writes one value, keeping everything else in the file. False when the value was refused or
// the file could not be written; the old file is then whole.
bool WriteIni(std::u16string_view section, std::u16string_view key, std::u16string_view value,
              const std::filesystem::path& file);

}  // namespace velmora
