#pragma once

#include <compare>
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
  // The same value as its CP932 bytes, for a reader that needs no text (a flag, a number);
  // valid until the next Set.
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
  static constexpr size_t kNoLine = SIZE_MAX;

  // Blank: a line of blanks only, or empty.
  enum class Kind : uint8_t { Other, Blank, Section, Key };

  // What a line is to the lookups: the name of the section it opens or of the key it sets,
  // as the `size` bytes from `start` of the line, or neither.
  struct LineName {
    Kind kind = Kind::Other;
    size_t start = 0;
    size_t size = 0;
  };
  static LineName NameOf(std::string_view line);
  // True when the line, whose name is `name`, is of the kind and names the `size` bytes at
  // `start`.
  static bool ReadsBackAs(std::string_view line, const LineName& name, Kind kind, size_t start,
                          size_t size);

  // A line of the profile: a stretch of `bytes_`, and what it is to the lookups, found once
  // when the line is put in. Lines are never moved once put in, so that the index can name
  // them; `next` strings them together in file order.
  struct Line {
    size_t begin = 0;
    size_t size = 0;
    // The name of the section the line opens or of the key it sets, as a stretch of
    // `bytes_`; an ASCII name is compared and hashed on its bytes, any other decoded.
    size_t nameBegin = 0;
    size_t nameSize = 0;
    Kind kind = Kind::Other;
    bool asciiName = true;
    size_t next = kNoLine;
    size_t section = kNoLine;  // a key line's section line; none before the first section
    // A section line's last line that is not blank, where a new key goes; itself when none.
    size_t lastFilled = kNoLine;
    uint64_t hash = 0;  // the hash of its names, for a line in the index
  };

  // A section line or a key line in a section, by the hash of its names. Sorted by hash and
  // then line, which is file order among the lines of equal names.
  struct IndexEntry {
    uint64_t hash;
    size_t line;
    auto operator<=>(const IndexEntry&) const = default;
  };

  static ProfileFile FromBytes(std::string bytes);
  // Keeps what the line's bytes make of it: `name`, NameOf its bytes. Whether the name is
  // ASCII is found with its hash, and a name written over keeps both: it matched the name
  // it replaces, so it is as ASCII and hashes the same.
  void Classify(Line& line, const LineName& name) const;
  // Puts in the line of `bytes_` at `begin`, named `name` (NameOf its bytes), after the line
  // `after` (first when kNoLine), a key line in the section of the line `section`; gives the
  // new line. The index and the sections' last lines are left to the caller.
  size_t LinkLine(size_t begin, size_t size, const LineName& name, size_t after, size_t section);
  // Puts in a line by LinkLine and indexes it.
  size_t PutLine(size_t begin, size_t size, const LineName& name, size_t after, size_t section);
  static bool IsIndexed(const Line& line);
  std::string_view Bytes(const Line& line) const;
  std::string_view NameBytes(const Line& line) const;
  bool NameIs(const Line& line, std::u16string_view name) const;

  // The first line of the kind in file order whose names are the ones given, among the
  // index entries of the hash; `key` counts only for a key line.
  std::optional<size_t> Find(uint64_t hash, Kind kind, std::u16string_view section,
                             std::u16string_view key) const;
  std::optional<size_t> FindKey(std::u16string_view section, std::u16string_view key) const;

  // The section a write goes into, found once for a run of writes into it: its name as given,
  // whether the name can stand in a section line and be found again, the hash of its name,
  // and its first line in file order, or kNoLine while it is not in the profile. Lines are
  // never taken out and a section is put in only when missing, so its first line stays first.
  struct WriteSection {
    std::u16string name;
    bool writable = false;
    uint64_t hash = 0;
    size_t line = kNoLine;
  };
  // Puts "[section]" after the bytes in use and gives where it starts; `encoded` tells whether
  // CP932 could hold the name.
  size_t AppendSectionLine(std::u16string_view section, bool& encoded);
  // The section a write goes into, checked and found unless it is the one of the last write.
  WriteSection& SectionToWrite(std::u16string_view section);

  // The file's bytes as read, followed by the bytes of every line a write put in (a line
  // replaced keeps its bytes here, unused).
  std::string bytes_;
  std::vector<Line> lines_;
  size_t first_ = kNoLine;
  size_t last_ = kNoLine;
  std::vector<IndexEntry> index_;
  std::optional<WriteSection> writeSection_;
  bool existed_ = false;
};

}  // namespace velmora
