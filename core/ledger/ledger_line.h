#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/files/line_file.h"
#include "core/ledger/packed_date.h"

namespace velmora {

// Positions (0-based) of the first three commas of a ledger line; the line's length where
// there is none.
struct EntryCommas {
  uint32_t first = 0;
  uint32_t second = 0;
  uint32_t third = 0;
};

// The four fields of a line, as bytes.
struct EntryFieldBytes {
  std::string_view date;
  std::string_view code;
  std::string_view description;
  std::string_view amount;
};

// The positions of the first three commas of a line that holds no line break.
EntryCommas FindEntryCommas(std::string_view line);

// The fields of `line` by its commas: the date before the first comma, the code up to the
// second, the description up to the third and the amount everything after the third; a field
// beyond the commas that the line holds is empty.
// Inline: the search cuts every line of ten years with it.
inline EntryFieldBytes CutEntryLine(std::string_view line, const EntryCommas& commas) {
  const auto between = [line](uint32_t begin, uint32_t end) {
    return begin >= end ? std::string_view() : std::string_view(line.data() + begin, end - begin);
  };
  return {between(0, commas.first), between(commas.first + 1, commas.second),
          between(commas.second + 1, commas.third),
          between(commas.third + 1, static_cast<uint32_t>(line.size()))};
}

// A ledger line, cut once: its end and its first three commas. A file's bytes are cut a whole
// block at once with LedgerBlockCutter (the ledger's load, the reports); single lines with
// LedgerLineCutter, by the same rules. The byte 0x2C is never the second byte of a CP932 character,
// and CR and LF are never part of one, so every comma and break byte is that character and the
// fields between commas are the bytes of the decoded line's fields.
class LedgerLine {
 public:
  LedgerLine() = default;  // an empty line
  // A line without a break in it, such as an entry's stored line.
  explicit LedgerLine(std::string_view line);
  // A line whose commas its reader has already found.
  LedgerLine(std::string_view line, const EntryCommas& commas)
      : data_(line.data()), size_(static_cast<uint32_t>(line.size())), commas_(commas) {}

  std::string_view Bytes() const { return {data_, size_}; }
  const EntryCommas& Commas() const { return commas_; }

  EntryFieldBytes Fields() const { return CutEntryLine(Bytes(), commas_); }

  // True when the line has the form the program writes: a date yyyy/mm/dd, then a comma, and
  // at least three commas in all. Other lines are kept and read as well, but a line not of
  // this form, such as one of a file in another encoding, is worth telling the user about.
  bool HasEntryForm() const { return PackDate(Bytes()) != kNotPacked && commas_.third < size_; }

  // The reports read with FindNthPos. The text from FindNthPos(line, ",", 1) + 1 on: after the
  // first comma, or the whole line when it has none.
  std::string_view AfterFirstComma() const {
    return commas_.first == size_ ? Bytes() : After(commas_.first);
  }

  // The text from FindNthPos(line, ",", 3) + 1 on. With fewer than three commas that search
  // starts over: one comma gives the text after it, none or two the whole line.
  std::string_view AmountText() const {
    if (commas_.first == size_) return Bytes();
    if (commas_.second == size_) return After(commas_.first);
    return commas_.third == size_ ? Bytes() : After(commas_.third);
  }

 private:
  friend class LedgerLineCutter;

  // The bytes after a comma of the line; unlike substr, with no check that a million lines
  // would pay for, since a comma always stands inside the line.
  std::string_view After(uint32_t comma) const { return {data_ + comma + 1, size_ - comma - 1}; }

  const char* data_ = nullptr;
  uint32_t size_ = 0;
  EntryCommas commas_;
};

// Cuts bytes into lines by the rules of ForEachLine, a byte at a time: a stored line, a typed
// one. A file's bytes go through LedgerBlockCutter, which this cutter is the plain form of.
class LedgerLineCutter {
 public:
  explicit LedgerLineCutter(std::string_view bytes) : bytes_(bytes) {}

  // The next line; false after the last one.
  bool Next(LedgerLine& line) {
    if (next_ >= bytes_.size()) return false;
    const size_t start = next_;
    std::array<uint32_t, 3> commas{};
    size_t found = 0;
    size_t at = start;
    for (; at < bytes_.size() && bytes_[at] != '\r' && bytes_[at] != '\n'; ++at) {
      if (bytes_[at] == ',' && found < commas.size()) {
        commas[found++] = static_cast<uint32_t>(at - start);
      }
    }
    const auto size = static_cast<uint32_t>(at - start);
    for (; found < commas.size(); ++found) commas[found] = size;
    line = LedgerLine(bytes_.substr(start, size), {commas[0], commas[1], commas[2]});
    next_ = static_cast<size_t>(SkipLineBreak(bytes_.data() + at, bytes_.data() + bytes_.size()) -
                                bytes_.data());
    return true;
  }

 private:
  std::string_view bytes_;
  size_t next_ = 0;
};

inline LedgerLine::LedgerLine(std::string_view line) {
  LedgerLineCutter cutter(line);
  if (!cutter.Next(*this)) data_ = line.data();
}

}  // namespace velmora
