// A search query and ledger lines from any bytes: the words of the first line (UTF-16 code
// units, two bytes each) are looked for in the lines after it (CP932). No crash; the table-made
// search form of each line's bytes is SearchForm of their decoded text; a line matches exactly
// when every word occurs in that form of its description.
#include "core/search/search_query.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/encoding/cp932.h"
#include "core/files/line_file.h"
#include "core/ledger/ledger_line.h"
#include "core/search/cp932_search_fold.h"
#include "core/text/search_form.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t firstBreak = input.find('\n');
  const std::string_view typedBytes = input.substr(0, firstBreak);
  const std::string_view lines =
      firstBreak == std::string_view::npos ? std::string_view() : input.substr(firstBreak + 1);
  std::u16string typed;
  for (size_t i = 0; i + 1 < typedBytes.size(); i += 2) {
    typed.push_back(static_cast<char16_t>(static_cast<uint8_t>(typedBytes[i]) |
                                          (static_cast<uint8_t>(typedBytes[i + 1]) << 8)));
  }
  SearchQuery query;
  query.words = SearchWords(typed);
  std::u16string scratch;
  ForEachLine(lines, [&](std::string_view line) {
    std::u16string folded;
    AppendCp932SearchForm(line, folded);
    if (folded != SearchForm(DecodeCp932(line))) __builtin_trap();
    const std::u16string description =
        SearchForm(DecodeCp932(CutEntryLine(line, FindEntryCommas(line)).description));
    bool all = true;
    for (const std::u16string& word : query.words)
      all = all && description.find(word) != description.npos;
    if (MatchesQuery(query, line, scratch) != all) __builtin_trap();
  });
  return 0;
}
