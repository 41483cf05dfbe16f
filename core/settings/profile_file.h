#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/save_outcome.h"

namespace velmora {

// A private-profile file ("[Section]" lines and "key=value" lines) in CP932. Section and key
// names match without regard to ASCII letter case, and blanks around them are ignored. A value
// is the text after the first "=" exactly as it stands, blanks included, whatever its length,
// so every value written reads back unchanged. Every line that is not touched by a write is
// kept as it stood.
class ProfileFile {
 public:
  // The file's lines; an empty profile when the file does not exist or cannot be read.
  static ProfileFile Read(const std::filesystem::path& file);

  // The file's lines for a change: an empty profile when there is no file, and nothing when a
  // file exists but cannot be read, so that saving never replaces a file it did not read.
  static std::optional<ProfileFile> ReadForUpdate(const std::filesystem::path& file);

  // The lines of CP932 bytes.
  static ProfileFile Parse(std::string_view cp932Bytes);

  // The value stored under the key, or nothing when the section or key is missing. When a
  // section or key occurs more than once, the first key line in file order counts.
  std::optional<std::u16string> Get(std::u16string_view section, std::u16string_view key) const;

  // Stores the value, adding the section or key when missing. Refuses (false, nothing changed)
  // a section, key or value holding a line break, which would make other keys or sections,
  // or a character CP932 cannot represent, which would make the whole file unwritable, and a
  // section or key name that could not be read back as given.
  bool Set(std::u16string_view section, std::u16string_view key, std::u16string_view value);

  // The whole profile as CP932 lines ended by CR LF; nothing when a line holds a character
  // that CP932 cannot represent.
  std::optional<std::string> ToBytes() const;

  // Writes the whole profile atomically.
  SaveOutcome Save(const std::filesystem::path& file) const;

 private:
  // What a line is to the lookups, found once when the line is put in: the name of the
  // section it opens or of the key it sets, as a stretch of the line, or neither.
  struct LineName {
    enum class Kind : uint8_t { Other, Section, Key };
    Kind kind = Kind::Other;
    uint32_t start = 0;
    uint32_t length = 0;
  };
  static LineName NameOf(std::u16string_view line);
  std::u16string_view Name(size_t line) const;
  void InsertLine(size_t at, std::u16string line);

  std::optional<size_t> FindSection(std::u16string_view section) const;
  std::optional<size_t> FindKey(std::u16string_view section, std::u16string_view key) const;

  std::vector<std::u16string> lines_;
  std::vector<LineName> names_;  // one for each line
  // The positions of the section lines, in file order, so that a lookup visits only the
  // lines of the sections it asks for.
  std::vector<size_t> sections_;
  bool existed_ = false;
};

}  // namespace velmora
