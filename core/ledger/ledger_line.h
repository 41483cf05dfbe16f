#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/files/line_file.h"
#include "core/ledger/packed_date.h"
#include "core/text/byte_window.h"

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
EntryFieldBytes CutEntryLine(std::string_view line, const EntryCommas& commas);

// A ledger line, cut once: its end and its first three commas. A file's bytes are cut a whole block
// at once with LedgerBlockCutter (the ledger's load, the reports); single lines and small texts
// with LedgerLineCutter, by the same rules. The byte 0x2C is never
// the second byte of a CP932 character, and CR and LF are never part of one, so every comma
// and break byte is that character and the fields between commas are the bytes of the decoded
// line's fields.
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

// Cuts bytes into lines by the rules of ForEachLine. Each stretch of 64 bytes is marked once
// (breaks and commas) and the lines are then read off the marks, so
// that finding where a line ends never waits for the bytes of the line before it.
class LedgerLineCutter {
 public:
  explicit LedgerLineCutter(std::string_view bytes) : data_(bytes.data()), size_(bytes.size()) {
    MarkWindow();
  }

  // The next line; false after the last one.
  [[gnu::always_inline]] bool Next(LedgerLine& line);

 private:
  static constexpr std::array<char, 2> kBreaks = {'\r', '\n'};
  static constexpr std::array<char, 1> kComma = {','};

  [[gnu::always_inline]] void MarkWindow() {
    const ByteWindow window(data_ + windowStart_, data_ + size_);
    breaks_ = window.Marks<kBreaks>();
    commas_ = window.Marks<kComma>();
  }
  // Moves the window to the one holding `position`, or to the end of the bytes.
  void MoveTo(size_t position) {
    if (position - windowStart_ < ByteWindow::kSize) return;
    windowStart_ = position - position % ByteWindow::kSize;
    if (windowStart_ < size_) MarkWindow();
  }
  // The marks of the window at and after `position`.
  static uint64_t From(uint64_t marks, size_t offset) { return marks >> offset << offset; }

  const char* data_;
  size_t size_;
  size_t lineStart_ = 0;
  size_t windowStart_ = 0;  // a multiple of ByteWindow::kSize
  uint64_t breaks_ = 0;
  uint64_t commas_ = 0;
};

[[gnu::always_inline]] inline bool LedgerLineCutter::Next(LedgerLine& line) {
  if (lineStart_ >= size_) return false;
  line.data_ = data_ + lineStart_;
  std::array<size_t, 3> commas{};
  size_t found = 0;
  size_t offset = lineStart_ - windowStart_;
  size_t lineEnd = size_;
  while (true) {
    const uint64_t breaks = From(breaks_, offset);
    const uint64_t inLine = breaks == 0 ? UINT64_MAX : (breaks & (~breaks + 1)) - 1;
    for (uint64_t marks = From(commas_, offset) & inLine; marks != 0 && found < commas.size();
         marks &= marks - 1) {
      commas[found++] = windowStart_ + static_cast<size_t>(__builtin_ctzll(marks));
    }
    if (breaks != 0) {
      lineEnd = windowStart_ + static_cast<size_t>(__builtin_ctzll(breaks));
      break;
    }
    if (windowStart_ + ByteWindow::kSize >= size_) break;
    windowStart_ += ByteWindow::kSize;
    MarkWindow();
    offset = 0;
  }
  const auto at = [this, &line](size_t position) {
    return static_cast<uint32_t>(position - (line.data_ - data_));
  };
  line.size_ = at(lineEnd);
  line.commas_ = {found > 0 ? at(commas[0]) : line.size_, found > 1 ? at(commas[1]) : line.size_,
                  found > 2 ? at(commas[2]) : line.size_};
  lineStart_ = static_cast<size_t>(SkipLineBreak(data_ + lineEnd, data_ + size_) - data_);
  MoveTo(lineStart_);
  return true;
}

inline LedgerLine::LedgerLine(std::string_view line) {
  LedgerLineCutter cutter(line);
  if (!cutter.Next(*this)) data_ = line.data();
}

// Calls `visit` with each line of the bytes, cut, by the line rules of ForEachLine.
template <typename Visit>
void ForEachLedgerLine(std::string_view bytes, Visit&& visit) {
  LedgerLineCutter cutter(bytes);
  for (LedgerLine line; cutter.Next(line);) visit(line);
}

}  // namespace velmora
