#include "core/settings/profile_file.h"

#include "core/encoding/cp932.h"
#include "core/files/atomic_file.h"
#include "core/files/line_file.h"
#include "core/files/small_file.h"
#include "core/text/ascii_text.h"

namespace velmora {
namespace {

// Blank: a line of blanks only, or empty.
enum class Kind { Other, Blank, Section, Key };

// What a line is to the lookups: the section it opens or the key it sets, and that name's
// bytes within the line.
struct LineName {
  Kind kind = Kind::Other;
  std::string_view name;
};

LineName NameOf(std::string_view line) {
  const std::string_view text = TrimBlanks(line);
  if (text.empty()) return {Kind::Blank, {}};
  if (text.front() == '[') {
    // A line missing its closing bracket still opens a section, named by the rest of it.
    const std::string_view rest = text.substr(1);
    return {Kind::Section, TrimBlanks(rest.substr(0, FindCp932Character(rest, ']')))};
  }
  if (const size_t equals = text.find('='); equals != std::string_view::npos) {
    return {Kind::Key, TrimBlanks(text.substr(0, equals))};
  }
  return {};
}

// Names of characters beyond ASCII are compared decoded, so that both CP932 forms of one
// character match.
bool NameIs(std::string_view bytes, std::u16string_view name) {
  return EqualsIgnoringAsciiCase(DecodeCp932(bytes), name);
}

// True when the line written reads back as a line of the kind whose name is the `size`
// bytes from `start`.
bool ReadsBackAs(std::string_view line, Kind kind, size_t start, size_t size) {
  const LineName read = NameOf(line);
  return size > 0 && line.find_first_of("\r\n") == std::string_view::npos && read.kind == kind &&
         read.name.data() == line.data() + start && read.name.size() == size;
}

}  // namespace

std::optional<std::string> ProfileFile::ReadBytes(const std::filesystem::path& file,
                                                  SmallFileState* state) {
  SmallFile read = ReadSmallFile(file);
  if (read.state == SmallFileState::Read && read.bytes.find('\0') != std::string::npos) {
    read.state = SmallFileState::Unreadable;
  }
  if (state) *state = read.state;
  if (read.state != SmallFileState::Read && read.state != SmallFileState::Missing) {
    return std::nullopt;
  }
  return std::move(read.bytes);
}

std::optional<ProfileFile> ProfileFile::Read(const std::filesystem::path& file,
                                             SmallFileState* state) {
  const std::optional<std::string> bytes = ReadBytes(file, state);
  if (!bytes) return std::nullopt;
  return Parse(*bytes);
}

ProfileFile ProfileFile::Parse(std::string_view cp932Bytes) {
  ProfileFile profile;
  ForEachLine(cp932Bytes, [&](std::string_view line) { profile.lines_.emplace_back(line); });
  return profile;
}

std::optional<ProfileFile::Section> ProfileFile::FindSection(std::u16string_view section,
                                                             size_t from) const {
  for (size_t first = from; first < lines_.size(); ++first) {
    const LineName opened = NameOf(lines_[first]);
    if (opened.kind != Kind::Section || !NameIs(opened.name, section)) continue;
    size_t end = first + 1;
    while (end < lines_.size() && NameOf(lines_[end]).kind != Kind::Section) ++end;
    return Section{first, end};
  }
  return std::nullopt;
}

std::optional<size_t> ProfileFile::FindKey(std::u16string_view section,
                                           std::u16string_view key) const {
  for (std::optional<Section> in = FindSection(section, 0); in;
       in = FindSection(section, in->end)) {
    for (size_t line = in->first + 1; line < in->end; ++line) {
      const LineName set = NameOf(lines_[line]);
      if (set.kind == Kind::Key && NameIs(set.name, key)) return line;
    }
  }
  return std::nullopt;
}

std::optional<std::string_view> ProfileFile::GetBytes(std::u16string_view section,
                                                      std::u16string_view key) const {
  const std::optional<size_t> line = FindKey(section, key);
  if (!line) return std::nullopt;
  const std::string_view text = lines_[*line];
  return text.substr(text.find('=') + 1);
}

bool ProfileFile::Set(std::u16string_view section, std::u16string_view key,
                      std::u16string_view value) {
  std::string sectionLine = "[";
  if (!EncodeCp932Into(section, sectionLine)) return false;
  sectionLine += ']';
  std::string keyLine;
  if (!EncodeCp932Into(key, keyLine)) return false;
  const size_t keySize = keyLine.size();
  keyLine += '=';
  if (!EncodeCp932Into(value, keyLine) ||
      !ReadsBackAs(sectionLine, Kind::Section, 1, sectionLine.size() - 2) ||
      !ReadsBackAs(keyLine, Kind::Key, 0, keySize)) {
    return false;
  }

  if (const std::optional<size_t> found = FindKey(section, key)) {
    lines_[*found] = std::move(keyLine);
    return true;
  }
  std::optional<Section> into = FindSection(section, 0);
  if (!into) {
    lines_.push_back(std::move(sectionLine));
    into = Section{lines_.size() - 1, lines_.size()};
  }
  // A new key goes after the section's last line that is not blank, so that blank lines
  // separating it from the next section stay where they are.
  size_t after = into->first;
  for (size_t line = after + 1; line < into->end; ++line) {
    if (NameOf(lines_[line]).kind != Kind::Blank) after = line;
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(after + 1), std::move(keyLine));
  return true;
}

std::string ProfileFile::ToBytes() const {
  std::string bytes;
  for (const std::string& line : lines_) {
    bytes += line;
    bytes += "\r\n";
  }
  return bytes;
}

SaveOutcome ProfileFile::Save(const std::filesystem::path& file) const {
  return WriteFileAtomically(file, ToBytes()) ? SaveOutcome::Saved : SaveOutcome::WriteFailed;
}

}  // namespace velmora
