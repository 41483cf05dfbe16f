#include "core/settings/profile_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <system_error>

#include "core/encoding/cp932.h"
#include "core/files/atomic_file.h"
#include "core/files/line_file.h"
#include "core/text/ascii_text.h"
#include "core/text/ascii_words.h"
#include "core/text/byte_window.h"

namespace velmora {
namespace {

// A line break's byte never occurs inside a character, so bytes without one hold no line
// break either.
bool HasLineBreak(std::string_view bytes) {
  constexpr std::array<char, 2> kBreaks = {'\r', '\n'};
  const char* const end = bytes.data() + bytes.size();
  return FindFirstOf<kBreaks>(bytes.data(), end) != end;
}

// A hash over the names' characters four at a time with ASCII letters folded to small letters,
// each name closed by its length. A name with a character beyond ASCII hashes as a mark in
// place of its characters: such names are compared decoded, and the program's own names are all
// ASCII.
constexpr uint64_t kHashStart = 14695981039346656037u;
constexpr uint64_t kBeyondAscii = 0xFFFF;

uint64_t Mix(uint64_t hash, uint64_t word) {
  hash = (hash ^ word) * 0x9E3779B97F4A7C15u;
  return hash ^ hash >> 29;
}

uint64_t HashBeyondAscii(uint64_t hash) { return Mix(Mix(hash, kBeyondAscii), 0); }

// The hash of an ASCII name, found in the same pass that finds whether it is ASCII; nothing
// when it is not.
template <typename Name>
std::optional<uint64_t> HashAsciiName(Name name, uint64_t hash) {
  for (size_t at = 0; at < name.size(); at += kUnitsPerWord) {
    const uint64_t word = WordAt(name, at);
    if ((word & kBeyondAsciiLanes) != 0) return std::nullopt;
    hash = Mix(hash, FoldAsciiLetters(word));
  }
  return Mix(hash, name.size());
}

uint64_t HashName(std::u16string_view name, uint64_t hash) {
  return HashAsciiName(name, hash).value_or(HashBeyondAscii(hash));
}

// At most the number of lines of the bytes: one more than their line breaks, found a window
// of bytes at a time. A CR right before an LF in the same window is no break of its own.
size_t MostLines(std::string_view bytes) {
  constexpr std::array<char, 1> kCarriageReturn = {'\r'};
  constexpr std::array<char, 1> kLineFeed = {'\n'};
  size_t breaks = 0;
  const char* const end = bytes.data() + bytes.size();
  for (const char* at = bytes.data(); at < end; at += ByteWindow::kSize) {
    const ByteWindow window(at, end);
    const uint64_t lineFeeds = window.Marks<kLineFeed>();
    const uint64_t carriageReturns = window.Marks<kCarriageReturn>();
    breaks += static_cast<size_t>(std::popcount(lineFeeds) +
                                  std::popcount(carriageReturns & ~(lineFeeds >> 1)));
  }
  return breaks + 1;
}

// Room for the bytes that storing the program's settings adds to a profile, so that a run of
// writes seldom has to move the bytes.
constexpr size_t kBytesAWriteAdds = 512;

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
  std::string bytes;
  bytes.reserve(cp932Bytes.size() + kBytesAWriteAdds);
  bytes = cp932Bytes;
  return FromBytes(std::move(bytes));
}

ProfileFile ProfileFile::FromBytes(std::string bytes) {
  ProfileFile profile;
  profile.bytes_ = std::move(bytes);
  profile.bytes_.reserve(profile.bytes_.size() + kBytesAWriteAdds);
  // Room for the lines read and for as many as storing the program's settings adds, so that
  // the lines and the index are allocated once.
  constexpr size_t kLinesAWriteAdds = 16;
  const size_t lines = kLinesAWriteAdds + MostLines(profile.bytes_);
  profile.lines_.reserve(lines);
  profile.index_.reserve(lines);
  const char* const start = profile.bytes_.data();
  size_t section = kNoLine;
  ForEachLine(profile.bytes_, [&](std::string_view text) {
    const size_t line = profile.LinkLine(static_cast<size_t>(text.data() - start), text.size(),
                                         NameOf(text), profile.last_, section);
    const Line& put = profile.lines_[line];
    if (IsIndexed(put)) profile.index_.push_back({put.hash, line});
    if (put.kind == Kind::Section) {
      section = line;
    } else if (put.kind != Kind::Blank && section != kNoLine) {
      profile.lines_[section].lastFilled = line;
    }
  });
  std::sort(profile.index_.begin(), profile.index_.end());
  return profile;
}

ProfileFile::LineName ProfileFile::NameOf(std::string_view line) {
  const auto nameOf = [line](Kind kind, std::string_view name) {
    return LineName{kind, static_cast<size_t>(name.data() - line.data()), name.size()};
  };
  // Blanks at the end are cut from the name alone: they stand after any "]" and "=".
  size_t first = 0;
  while (first < line.size() && IsBlank(line[first])) ++first;
  if (first == line.size()) return {Kind::Blank};
  if (line[first] == '[') {
    // A line missing its closing bracket still opens a section, named by the rest of it.
    const std::string_view rest = line.substr(first + 1);
    return nameOf(Kind::Section, TrimBlanks(rest.substr(0, FindCp932Character(rest, ']'))));
  }
  if (const size_t equals = line.find('='); equals != std::string_view::npos) {
    return nameOf(Kind::Key, TrimBlanks(line.substr(0, equals)));
  }
  return {};
}

bool ProfileFile::ReadsBackAs(std::string_view line, const LineName& name, Kind kind, size_t start,
                              size_t size) {
  return size > 0 && !HasLineBreak(line) && name.kind == kind && name.start == start &&
         name.size == size;
}

void ProfileFile::Classify(Line& line, const LineName& name) const {
  line.kind = name.kind;
  line.nameBegin = line.begin + name.start;
  line.nameSize = name.size;
}

size_t ProfileFile::LinkLine(size_t begin, size_t size, const LineName& name, size_t after,
                             size_t section) {
  const size_t added = lines_.size();
  Line& line = lines_.emplace_back();
  line.begin = begin;
  line.size = size;
  Classify(line, name);
  if (line.kind == Kind::Key) line.section = section;
  if (line.kind == Kind::Section) line.lastFilled = added;
  if (IsIndexed(line)) {
    const uint64_t start = line.kind == Kind::Section ? kHashStart : lines_[section].hash;
    const std::optional<uint64_t> asciiHash = HashAsciiName(NameBytes(line), start);
    line.asciiName = asciiHash.has_value();
    line.hash = asciiHash.value_or(HashBeyondAscii(start));
  }
  size_t& previousLink = after == kNoLine ? first_ : lines_[after].next;
  line.next = previousLink;
  previousLink = added;
  if (line.next == kNoLine) last_ = added;
  return added;
}

size_t ProfileFile::PutLine(size_t begin, size_t size, const LineName& name, size_t after,
                            size_t section) {
  const size_t added = LinkLine(begin, size, name, after, section);
  const IndexEntry entry{lines_[added].hash, added};
  index_.insert(std::upper_bound(index_.begin(), index_.end(), entry), entry);
  return added;
}

bool ProfileFile::IsIndexed(const Line& line) {
  return line.kind == Kind::Section || (line.kind == Kind::Key && line.section != kNoLine);
}

// A line's stretches lie within `bytes_` by construction.
std::string_view ProfileFile::Bytes(const Line& line) const {
  return std::string_view(bytes_.data() + line.begin, line.size);
}

std::string_view ProfileFile::NameBytes(const Line& line) const {
  return std::string_view(bytes_.data() + line.nameBegin, line.nameSize);
}

bool ProfileFile::NameIs(const Line& line, std::u16string_view name) const {
  const std::string_view bytes = NameBytes(line);
  if (!line.asciiName) return EqualsIgnoringAsciiCase(DecodeCp932(bytes), name);
  // ASCII decodes to itself, so the bytes are the characters.
  if (bytes.size() != name.size()) return false;
  for (size_t at = 0; at < bytes.size(); at += kUnitsPerWord) {
    const uint64_t lineWord = WordAt(bytes, at);
    const uint64_t nameWord = WordAt(name, at);
    // Names are mostly written as the program writes them: only words that differ are folded.
    if (lineWord == nameWord) continue;
    if ((nameWord & kBeyondAsciiLanes) != 0 ||
        FoldAsciiLetters(lineWord) != FoldAsciiLetters(nameWord)) {
      return false;
    }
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

size_t ProfileFile::AppendSectionLine(std::u16string_view section, bool& encoded) {
  const size_t begin = bytes_.size();
  bytes_ += '[';
  encoded = EncodeCp932Into(section, bytes_);
  bytes_ += ']';
  return begin;
}

ProfileFile::WriteSection& ProfileFile::SectionToWrite(std::u16string_view section) {
  if (writeSection_ && writeSection_->name == section) return *writeSection_;
  WriteSection found{std::u16string(section), false, HashName(section, kHashStart), kNoLine};
  // The name is checked in a section line whether or not one is put in: a name that cannot
  // stand in it could not be found again.
  bool encoded = false;
  const size_t begin = AppendSectionLine(section, encoded);
  const std::string_view line = std::string_view(bytes_).substr(begin);
  found.writable = encoded && ReadsBackAs(line, NameOf(line), Kind::Section, 1, line.size() - 2);
  bytes_.resize(begin);
  if (found.writable) {
    found.line = Find(found.hash, Kind::Section, section, {}).value_or(kNoLine);
  }
  writeSection_ = std::move(found);
  return *writeSection_;
}

bool ProfileFile::Set(std::u16string_view section, std::u16string_view key,
                      std::u16string_view value) {
  WriteSection& into = SectionToWrite(section);
  if (!into.writable) return false;
  // The key's line is encoded after the bytes in use, where a line that is put in stays.
  const size_t keyBegin = bytes_.size();
  bool encoded = EncodeCp932Into(key, bytes_);
  const size_t keySize = bytes_.size() - keyBegin;
  bytes_ += '=';
  encoded = encoded && EncodeCp932Into(value, bytes_);
  const size_t keyLineSize = bytes_.size() - keyBegin;
  const std::string_view keyLine = std::string_view(bytes_).substr(keyBegin);
  const LineName keyName = NameOf(keyLine);
  if (!encoded || !ReadsBackAs(keyLine, keyName, Kind::Key, 0, keySize)) {
    bytes_.resize(keyBegin);
    return false;
  }

  if (const std::optional<size_t> found = Find(HashName(key, into.hash), Kind::Key, section, key)) {
    Line& changed = lines_[*found];
    changed.begin = keyBegin;
    changed.size = keyLineSize;
    Classify(changed, keyName);
    return true;
  }
  if (into.line == kNoLine) {
    bool sectionEncoded = false;
    const size_t sectionBegin = AppendSectionLine(section, sectionEncoded);
    const std::string_view sectionLine = std::string_view(bytes_).substr(sectionBegin);
    into.line = PutLine(sectionBegin, sectionLine.size(), NameOf(sectionLine), last_, kNoLine);
  }
  // A new key goes after the section's last non-blank line, so that blank lines separating
  // it from the next section stay where they are.
  const size_t added =
      PutLine(keyBegin, keyLineSize, keyName, lines_[into.line].lastFilled, into.line);
  lines_[into.line].lastFilled = added;
  return true;
}

std::string ProfileFile::ToBytes() const {
  // The lines are stretches of `bytes_` apart from each other, so their bytes and line
  // breaks fit in this room, which is cut to what they take afterwards.
  std::string bytes(bytes_.size() + 2 * lines_.size(), '\0');
  char* cursor = bytes.data();
  for (size_t line = first_; line != kNoLine;) {
    const Line& put = lines_[line];
    std::memcpy(cursor, bytes_.data() + put.begin, put.size);
    cursor[put.size] = '\r';
    cursor[put.size + 1] = '\n';
    cursor += put.size + 2;
    line = put.next;
  }
  bytes.resize(static_cast<size_t>(cursor - bytes.data()));
  return bytes;
}

SaveOutcome ProfileFile::Save(const std::filesystem::path& file) const {
  return WriteFileAtomically(file, ToBytes()) ? SaveOutcome::Saved : SaveOutcome::WriteFailed;
}

}  // namespace velmora
