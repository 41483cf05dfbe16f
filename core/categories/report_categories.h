#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The category code file has three readers, side by side in this folder, and each keeps the
// rules of the window it serves, since each window has always shown a hand-edited file its own
// way:
// - the main window's table (category_table.h): code before the first comma, cut or padded
//   to three characters, name after it; at most 21 lines, and a longer file selects no category;
// - the category editor's rows (category_file.h): code before the first comma as it stands,
//   name after it, every line; the editor writes the file back, so it must keep what it read;
// - the reports' categories (here): the first three characters of the line, whatever they
//   are, name after the first comma (the whole line without one), empty lines included, at most
//   a 16-bit count of lines.

// Three characters packed in one number, so that a ledger line's code is compared with each
// category's by one comparison. Equal keys are equal codes character by character, also where
// two CP932 byte forms give one character. Three UTF-16 units take 48 bits, so a key with the
// top bit set stands for a text that is not three characters long and equals no code.
inline uint64_t CodeKey(std::u16string_view code) {
  if (code.size() != 3) return uint64_t{1} << 63;
  return uint64_t{code[0]} | uint64_t{code[1]} << 16 | uint64_t{code[2]} << 32;
}

// A category as the summary and the composition chart read the category code file.
struct ReportCategory {
  std::u16string code;   // the first three characters of the line, padded with blanks
  std::u16string name;   // the text after the first comma; the whole line when it has none
  uint64_t codeKey = 0;  // CodeKey(code)
};

// One category per line of the code file's bytes, empty lines included, in file order;
// nothing when it has more lines than a 16-bit count holds.
std::optional<std::vector<ReportCategory>> ReadReportCategories(std::string_view codeFile);

}  // namespace velmora
