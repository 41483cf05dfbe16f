#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/reports/char_prefix.h"
#include "core/reports/ledger_line.h"

namespace velmora {

// Three characters packed in one number, so that a ledger line's code is compared with each
// category's by one comparison. Equal keys are equal codes character by character, also where
// two CP932 byte forms give one character. Three UTF-16 units take 48 bits, so a key with the
// top bit set stands for a text that is not three characters long and equals no code.
inline uint64_t CodeKey(std::u16string_view code) {
  if (code.size() != 3) return uint64_t{1} << 63;
  return uint64_t{code[0]} | uint64_t{code[1]} << 16 | uint64_t{code[2]} << 32;
}

// The key of the three characters right after a ledger line's first comma (from the line's
// start when it has none); fewer characters, when the line ends sooner, match no category.
inline uint64_t LedgerCodeKey(const LedgerLine& line) {
  return CodeKey(CharPrefix(line.AfterFirstComma(), 3).Text());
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

// The categories' code keys side by side, for the search through them on every ledger line.
std::vector<uint64_t> CodeKeys(const std::vector<ReportCategory>& categories);

}  // namespace velmora
