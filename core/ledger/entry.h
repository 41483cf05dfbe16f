#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// One entry of the ledger. It keeps its stored line whole (date, code, description and amount
// joined by ","), so a loaded entry is written back with exactly the text it was read with,
// and the fields are views into that line: the date before the first comma, the code up to
// the second, the description up to the third and the amount everything after the third.
// A field beyond the commas that the line holds is empty. The category name was looked up
// when the entry was read or typed and is never written.
class Entry {
 public:
  static Entry FromLine(std::u16string line, std::u16string name = {});
  static Entry FromFields(std::u16string_view date, std::u16string_view code,
                          std::u16string_view description, std::u16string_view amount,
                          std::u16string name);

  std::u16string_view date() const;
  std::u16string_view code() const;
  std::u16string_view description() const;
  std::u16string_view amount() const;
  const std::u16string& name() const { return name_; }
  const std::u16string& line() const { return line_; }

 private:
  Entry(std::u16string line, std::u16string name);
  std::u16string_view Between(uint32_t begin, uint32_t end) const;

  std::u16string line_;
  std::u16string name_;
  // Positions (0-based) of the first three commas; the line's length where there is none.
  uint32_t comma1_ = 0;
  uint32_t comma2_ = 0;
  uint32_t comma3_ = 0;
};

}  // namespace velmora
