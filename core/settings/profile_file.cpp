#include "core/settings/profile_file.h"

#include <algorithm>
#include <system_error>

#include "core/encoding/cp932.h"
#include "core/files/atomic_file.h"
#include "core/files/line_file.h"
#include "core/text/ascii_text.h"

namespace velmora {
namespace {

bool HasLineBreak(std::u16string_view text) {
  return text.find_first_of(u"\r\n") != std::u16string_view::npos;
}

// The name of a section line "[Name]", or nothing for any other line. A line missing its
// closing bracket still opens a section, named by the rest of the line.
std::optional<std::u16string_view> SectionName(std::u16string_view line) {
  line = TrimBlanks(line);
  if (line.empty() || line.front() != u'[') return std::nullopt;
  line.remove_prefix(1);
  return TrimBlanks(line.substr(0, line.find(u']')));
}

// The text before the first "=" of a key line, or nothing for a line without "=".
std::optional<std::u16string_view> KeyName(std::u16string_view line) {
  const size_t equals = line.find(u'=');
  if (equals == std::u16string_view::npos) return std::nullopt;
  return TrimBlanks(line.substr(0, equals));
}

bool IsReadableSectionName(std::u16string_view section) {
  return !section.empty() && TrimBlanks(section) == section && !HasLineBreak(section) &&
         section.find(u']') == std::u16string_view::npos;
}

bool IsReadableKeyName(std::u16string_view key) {
  return !key.empty() && TrimBlanks(key) == key && !HasLineBreak(key) && key.front() != u'[' &&
         key.find(u'=') == std::u16string_view::npos;
}

}  // namespace

ProfileFile ProfileFile::Read(const std::filesystem::path& file) {
  const std::optional<std::string> bytes = ReadWholeFile(file);
  if (!bytes) return {};
  ProfileFile profile = Parse(*bytes);
  profile.existed_ = true;
  return profile;
}

std::optional<ProfileFile> ProfileFile::ReadForUpdate(const std::filesystem::path& file) {
  std::error_code error;
  const bool exists = std::filesystem::exists(file, error);
  if (error) return std::nullopt;
  ProfileFile profile = Read(file);
  if (exists && !profile.existed_) return std::nullopt;
  return profile;
}

ProfileFile ProfileFile::Parse(std::string_view cp932Bytes) {
  ProfileFile profile;
  ForEachLine(cp932Bytes, [&](std::string_view line) {
    profile.InsertLine(profile.lines_.size(), DecodeCp932(line));
  });
  return profile;
}

ProfileFile::LineName ProfileFile::NameOf(std::u16string_view line) {
  const auto stretch = [line](LineName::Kind kind, std::u16string_view name) {
    return LineName{kind, static_cast<uint32_t>(name.data() - line.data()),
                    static_cast<uint32_t>(name.size())};
  };
  if (const std::optional<std::u16string_view> name = SectionName(line)) {
    return stretch(LineName::Kind::Section, *name);
  }
  if (const std::optional<std::u16string_view> name = KeyName(line)) {
    return stretch(LineName::Kind::Key, *name);
  }
  return {};
}

std::u16string_view ProfileFile::Name(size_t line) const {
  return std::u16string_view(lines_[line]).substr(names_[line].start, names_[line].length);
}

void ProfileFile::InsertLine(size_t at, std::u16string line) {
  const LineName name = NameOf(line);
  const auto later = std::lower_bound(sections_.begin(), sections_.end(), at);
  for (auto moved = later; moved != sections_.end(); ++moved) ++*moved;
  if (name.kind == LineName::Kind::Section) sections_.insert(later, at);
  names_.insert(names_.begin() + static_cast<std::ptrdiff_t>(at), name);
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
}

std::optional<size_t> ProfileFile::FindSection(std::u16string_view section) const {
  for (const size_t header : sections_) {
    if (EqualsIgnoringAsciiCase(Name(header), section)) return header;
  }
  return std::nullopt;
}

std::optional<size_t> ProfileFile::FindKey(std::u16string_view section,
                                           std::u16string_view key) const {
  for (size_t s = 0; s < sections_.size(); ++s) {
    if (!EqualsIgnoringAsciiCase(Name(sections_[s]), section)) continue;
    const size_t end = s + 1 < sections_.size() ? sections_[s + 1] : lines_.size();
    for (size_t i = sections_[s] + 1; i < end; ++i) {
      if (names_[i].kind == LineName::Kind::Key && EqualsIgnoringAsciiCase(Name(i), key)) {
        return i;
      }
    }
  }
  return std::nullopt;
}

std::optional<std::u16string> ProfileFile::Get(std::u16string_view section,
                                               std::u16string_view key) const {
  const std::optional<size_t> line = FindKey(section, key);
  if (!line) return std::nullopt;
  const std::u16string& text = lines_[*line];
  return text.substr(text.find(u'=') + 1);
}

bool ProfileFile::Set(std::u16string_view section, std::u16string_view key,
                      std::u16string_view value) {
  if (!IsReadableSectionName(section) || !IsReadableKeyName(key) || HasLineBreak(value) ||
      !IsCp932Encodable(section) || !IsCp932Encodable(key) || !IsCp932Encodable(value)) {
    return false;
  }
  std::u16string keyLine(key);
  keyLine += u'=';
  keyLine += value;

  if (const std::optional<size_t> line = FindKey(section, key)) {
    names_[*line] = NameOf(keyLine);
    lines_[*line] = std::move(keyLine);
    return true;
  }
  const std::optional<size_t> header = FindSection(section);
  if (!header) {
    InsertLine(lines_.size(), u"[" + std::u16string(section) + u"]");
    InsertLine(lines_.size(), std::move(keyLine));
    return true;
  }
  // A new key goes after the section's last non-blank line, so that blank lines separating
  // it from the next section stay where they are.
  size_t insertAt = *header + 1;
  for (size_t i = *header + 1; i < lines_.size() && names_[i].kind != LineName::Kind::Section;
       ++i) {
    if (!TrimBlanks(lines_[i]).empty()) insertAt = i + 1;
  }
  InsertLine(insertAt, std::move(keyLine));
  return true;
}

std::optional<std::string> ProfileFile::ToBytes() const {
  std::string bytes;
  for (const std::u16string& line : lines_) {
    if (!EncodeCp932Into(line, bytes)) return std::nullopt;
    bytes += "\r\n";
  }
  return bytes;
}

SaveOutcome ProfileFile::Save(const std::filesystem::path& file) const {
  const std::optional<std::string> bytes = ToBytes();
  if (!bytes) return SaveOutcome::Unencodable;
  return WriteFileAtomically(file, *bytes) ? SaveOutcome::Saved : SaveOutcome::WriteFailed;
}

}  // namespace velmora
