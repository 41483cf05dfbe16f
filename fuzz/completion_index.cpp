// The completion index from any ledger bytes: no crash, and every suggestion for a prefix of a
// description it learnt begins with that prefix, at most ten of them, each once.
#include "core/completion/completion_index.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/encoding/cp932.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  velmora::CompletionIndex index;
  index.LearnLedgerBytes(bytes);
  // Prefixes of the text itself, as a user would type the start of a description.
  const std::u16string text = velmora::DecodeCp932(bytes.substr(0, 64));
  for (size_t length = 1; length <= text.size() && length <= 8; ++length) {
    const std::u16string typed = text.substr(0, length);
    const std::vector<velmora::Suggestion> suggestions = index.Suggest(typed);
    if (suggestions.size() > velmora::CompletionIndex::kMostSuggestions) __builtin_trap();
    std::set<std::u16string> seen;
    for (const velmora::Suggestion& suggestion : suggestions) {
      if (!suggestion.description.starts_with(typed)) __builtin_trap();
      if (!seen.insert(suggestion.description).second) __builtin_trap();
    }
  }
  return 0;
}
