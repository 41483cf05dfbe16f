#include "core/settings/profile_file.h"

#include <algorithm>
#include <system_error>
#include <type_traits>

#include "core/encoding/cp932.h"
#include "core/files/atomic_file.h"
#include "core/files/line_file.h"
#include "core/text/ascii_text.h"

namespace velmora {
namespace {

// A line break's byte never occurs inside a character, so bytes without one hold no line
// break either.
bool HasLineBreak(std::string_view bytes) {
  return bytes.find('\r') != std::string_view::npos || bytes.find('\n') != std::string_view::npos;
}

// FNV-1a over the names' characters with ASCII letters folded to small letters, each name
// closed by a unit no such character is. A name with a character beyond ASCII hashes as one
// unit in place of its characters: such names are compared decoded, and the program's own
// names are all ASCII.
constexpr uint64_t kHashStart = 14695981039346656037u;
constexpr char16_t kNameEnd = 0xFFFE;
constexpr char16_t kBeyondAscii = 0xFFFF;

uint64_t Mix(uint64_t hash, char16_t unit) { return (hash ^ unit) * 1099511628211u; }

template <typename Unit>
uint64_t HashName(std::basic_string_view<Unit> name, uint64_t hash) {
  const uint64_t start = hash;
  for (const Unit unit : name) {
    const auto value = static_cast<std::make_unsigned_t<Unit>>(unit);
    if (value >= 0x80) return Mix(Mix(start, kBeyondAscii), kNameEnd);
    hash = Mix(hash, FoldAsciiCase(static_cast<char16_t>(value)));
  }
  return Mix(hash, kNameEnd);
}

}  // namespace

ProfileFile ProfileFile::Read(const std::filesystem::path& file) {
  std::optional<std::string> bytes = ReadWholeFile(file);
  if (!bytes) return {};
  ProfileFile profile = FromBytes(std::move(*bytes));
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
  return FromBytes(std::string(cp932Bytes));
}

ProfileFile ProfileFile::FromBytes(std::string bytes) {
  ProfileFile profile;
  profile.bytes_ = std::move(bytes);
  // Room for the lines read and for as many as storing the program's settings adds, so that
  // the lines and the index are allocated once.
  constexpr size_t kLinesAWriteAdds = 16;
  size_t lines = kLinesAWriteAdds;
  ForEachLine(profile.bytes_, [&lines](std::string_view) { ++lines; });
  profile.lines_.reserve(lines);
  profile.index_.reserve(lines);
  const char* const start = profile.bytes_.data();
  size_t section = kNoLine;
  ForEachLine(profile.bytes_, [&](std::string_view text) {
    const size_t line = profile.LinkLine(static_cast<size_t>(text.data() - start), text.size(),
                                         profile.last_, section);
    if (profile.lines_[line].kind == Kind::Section) section = line;
  });
  for (size_t line = 0; line < profile.lines_.size(); ++line) {
    if (profile.IsIndexed(profile.lines_[line])) {
      profile.index_.push_back({profile.lines_[line].hash, line});
    }
  }
  std::sort(profile.index_.begin(), profile.index_.end());
  return profile;
}

ProfileFile::LineName ProfileFile::NameOf(std::string_view line) {
  const std::string_view trimmed = TrimBlanks(line);
  if (!trimmed.empty() && trimmed.front() == '[') {
    // A line missing its closing bracket still opens a section, named by the rest of it.
    const std::string_view rest = trimmed.substr(1);
    return {Kind::Section, TrimBlanks(rest.substr(0, FindCp932Character(rest, ']')))};
  }
  if (const size_t equals = line.find('='); equals != std::string_view::npos) {
    return {Kind::Key, TrimBlanks(line.substr(0, equals))};
  }
  return {};
}

bool ProfileFile::ReadsBackAs(std::string_view line, Kind kind, size_t start, size_t size) {
  const LineName name = NameOf(line);
  return size > 0 && !HasLineBreak(line) && name.kind == kind &&
         name.name.data() == line.data() + start && name.name.size() == size;
}

void ProfileFile::Classify(Line& line) const {
  const LineName name = NameOf(Bytes(line));
  line.kind = name.kind;
  line.nameBegin = static_cast<size_t>(name.name.data() - bytes_.data());
  line.nameSize = name.name.size();
  line.asciiName = std::all_of(name.name.begin(), name.name.end(),
                               [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

size_t ProfileFile::LinkLine(size_t begin, size_t size, size_t after, size_t section) {
  const size_t added = lines_.size();
  Line& line = lines_.emplace_back();
  line.begin = begin;
  line.size = size;
  Classify(line);
  if (line.kind == Kind::Key) line.section = section;
  if (line.kind == Kind::Section) {
    line.hash = HashName(NameBytes(line), kHashStart);
  } else if (IsIndexed(line)) {
    line.hash = HashName(NameBytes(line), lines_[section].hash);
  }
  size_t& previousLink = after == kNoLine ? first_ : lines_[after].next;
  line.next = previousLink;
  previousLink = added;
  if (line.next == kNoLine) last_ = added;
  return added;
}

size_t ProfileFile::PutLine(size_t begin, size_t size, size_t after, size_t section) {
  const size_t added = LinkLine(begin, size, after, section);
  const IndexEntry entry{lines_[added].hash, added};
  index_.insert(std::upper_bound(index_.begin(), index_.end(), entry), entry);
  return added;
}

bool ProfileFile::IsIndexed(const Line& line) {
  return line.kind == Kind::Section || (line.kind == Kind::Key && line.section != kNoLine);
}

std::string_view ProfileFile::Bytes(const Line& line) const {
  return std::string_view(bytes_).substr(line.begin, line.size);
}

std::string_view ProfileFile::NameBytes(const Line& line) const {
  return std::string_view(bytes_).substr(line.nameBegin, line.nameSize);
}

bool ProfileFile::NameIs(const Line& line, std::u16string_view name) const {
  const std::string_view bytes = NameBytes(line);
  if (!line.asciiName) return EqualsIgnoringAsciiCase(DecodeCp932(bytes), name);
  // ASCII decodes to itself, so the bytes are the characters.
  if (bytes.size() != name.size()) return false;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto unit = static_cast<char16_t>(bytes[i]);
    // Names are mostly written as the program writes them: only differing letters are folded.
    if (unit != name[i] && FoldAsciiCase(unit) != FoldAsciiCase(name[i])) return false;
  }
  return true;
}

std::optional<size_t> ProfileFile::Find(uint64_t hash, Kind kind, std::u16string_view section,
                                        std::u16string_view key) const {
  for (auto entry = std::lower_bound(index_.begin(), index_.end(), IndexEntry{hash, 0});
       entry != index_.end() && entry->hash == hash; ++entry) {
    const Line& line = lines_[entry->line];
    if (line.kind != kind) continue;
    const bool found = kind == Kind::Section
                           ? NameIs(line, section)
                           : NameIs(line, key) && NameIs(lines_[line.section], section);
    if (found) return entry->line;
  }
  return std::nullopt;
}

std::optional<size_t> ProfileFile::FindSection(std::u16string_view section) const {
  return Find(HashName(section, kHashStart), Kind::Section, section, {});
}

std::optional<size_t> ProfileFile::FindKey(std::u16string_view section,
                                           std::u16string_view key) const {
  return Find(HashName(key, HashName(section, kHashStart)), Kind::Key, section, key);
}

std::optional<std::u16string> ProfileFile::Get(std::u16string_view section,
                                               std::u16string_view key) const {
  const std::optional<std::string_view> bytes = GetBytes(section, key);
  if (!bytes) return std::nullopt;
  return DecodeCp932(*bytes);
}

std::optional<std::string_view> ProfileFile::GetBytes(std::u16string_view section,
                                                      std::u16string_view key) const {
  const std::optional<size_t> line = FindKey(section, key);
  if (!line) return std::nullopt;
  const std::string_view text = Bytes(lines_[*line]);
  return text.substr(text.find('=') + 1);
}

bool ProfileFile::Set(std::u16string_view section, std::u16string_view key,
                      std::u16string_view value) {
  // The key's line and then the section's line are encoded after the bytes in use, where a
  // line that is put in stays.
  const size_t keyBegin = bytes_.size();
  bool encoded = EncodeCp932Into(key, bytes_);
  const size_t keySize = bytes_.size() - keyBegin;
  bytes_ += '=';
  encoded = encoded && EncodeCp932Into(value, bytes_);
  const size_t sectionBegin = bytes_.size();
  bytes_ += '[';
  encoded = encoded && EncodeCp932Into(section, bytes_);
  bytes_ += ']';
  const std::string_view all(bytes_);
  const std::string_view keyLine = all.substr(keyBegin, sectionBegin - keyBegin);
  const std::string_view sectionLine = all.substr(sectionBegin);
  // The section's line is checked whether or not it is put in: a name that cannot stand in
  // it could not be found again.
  if (!encoded || !ReadsBackAs(keyLine, Kind::Key, 0, keySize) ||
      !ReadsBackAs(sectionLine, Kind::Section, 1, sectionLine.size() - 2)) {
    bytes_.resize(keyBegin);
    return false;
  }

  if (const std::optional<size_t> found = FindKey(section, key)) {
    bytes_.resize(sectionBegin);
    Line& changed = lines_[*found];
    changed.begin = keyBegin;
    changed.size = keyLine.size();
    Classify(changed);
    return true;
  }
  const std::optional<size_t> header = FindSection(section);
  if (!header) {
    const size_t added = PutLine(sectionBegin, sectionLine.size(), last_, kNoLine);
    PutLine(keyBegin, keyLine.size(), added, added);
    return true;
  }
  bytes_.resize(sectionBegin);
  // A new key goes after the section's last non-blank line, so that blank lines separating
  // it from the next section stay where they are.
  size_t after = *header;
  for (size_t line = lines_[*header].next; line != kNoLine && lines_[line].kind != Kind::Section;
       line = lines_[line].next) {
    if (!TrimBlanks(Bytes(lines_[line])).empty()) after = line;
  }
  PutLine(keyBegin, keyLine.size(), after, *header);
  return true;
}

std::string ProfileFile::ToBytes() const {
  size_t size = 0;
  for (size_t line = first_; line != kNoLine; line = lines_[line].next) {
    size += lines_[line].size + 2;
  }
  std::string bytes;
  bytes.reserve(size);
  for (size_t line = first_; line != kNoLine; line = lines_[line].next) {
    bytes += Bytes(lines_[line]);
    bytes += "\r\n";
  }
  return bytes;
}

SaveOutcome ProfileFile::Save(const std::filesystem::path& file) const {
  return WriteFileAtomically(file, ToBytes()) ? SaveOutcome::Saved : SaveOutcome::WriteFailed;
}

}  // namespace velmora
