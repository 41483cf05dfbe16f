#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/save_outcome.h"
#include "core/files/small_file.h"

namespace velmora {

// A private-profile file ("[Section]" lines and "key=value" lines) in CP932. Section and key
// names match without regard to ASCII letter case, and blanks around them are ignored. A value
// is the text after the first "=" exactly as it stands, blanks included, whatever its length,
// so every value written reads back unchanged. Every line that is not touched by a write is
// kept as it stood.
class ProfileFile {
 public:
  // The file's bytes: none when there is no file, and nothing when it is not to be read nor
  // written over: over the small files' size (TooLarge in `state`), unreadable, or no text (a
  // NUL byte, which UTF-16 puts in every ASCII character; both Unreadable in `state`).
  static std::optional<std::string> ReadBytes(const std::filesystem::path& file,
                                              SmallFileState* state = nullptr);

  // The file's lines by ReadBytes: an empty profile when there is no file, and nothing when it
  // is not read, so that saving never replaces a file it did not read.
  static std::optional<ProfileFile> Read(const std::filesystem::path& file,
                                         SmallFileState* state = nullptr);

  // The lines of CP932 bytes.
  static ProfileFile Parse(std::string_view cp932Bytes);

  // The CP932 bytes of the value stored under the key, or nothing when the section or key is
  // missing. When a section or key occurs more than once, the first key line in file order
  // counts.
  std::optional<std::string_view> GetBytes(std::u16string_view section,
                                           std::u16string_view key) const;

  // Stores the value, adding the section or key when missing. Refuses (false, nothing changed)
  // a section, key or value holding a line break, which would make other keys or sections,
  // or a character CP932 cannot represent, which would make the whole file unwritable, and a
  // section or key name that could not be read back as given.
  bool Set(std::u16string_view section, std::u16string_view key, std::u16string_view value);

  // The whole profile as CP932 lines ended by CR LF. A line read from the file that no write
  // has touched is its bytes as they were read.
  std::string ToBytes() const;

  // Writes the whole profile atomically.
  SaveOutcome Save(const std::filesystem::path& file) const;

 private:
  // The first line of the section, and the line after its last one.
  struct Section {
    size_t first;
    size_t end;
  };
  std::optional<Section> FindSection(std::u16string_view section, size_t from) const;
  std::optional<size_t> FindKey(std::u16string_view section, std::u16string_view key) const;

  std::vector<std::string> lines_;
};

}  // namespace velmora
