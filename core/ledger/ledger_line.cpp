/*
 * Finds a line's commas and cuts its four fields as views into the same bytes.
 */
#include "core/ledger/ledger_line.h"

namespace velmora {

EntryCommas FindEntryCommas(std::string_view line) { return LedgerLine(line).Commas(); }

EntryFieldBytes CutEntryLine(std::string_view line, const EntryCommas& commas) {
  const auto between = [line](uint32_t begin, uint32_t end) {
    // In "a,b" the missing commas stand at 3, so the description would begin at 4, where substr
    // throws.
    return begin >= end ? std::string_view() : line.substr(begin, end - begin);
  };
  return {between(0, commas.first), between(commas.first + 1, commas.second),
          between(commas.second + 1, commas.third),
          between(commas.third + 1, static_cast<uint32_t>(line.size()))};
}

}  // namespace velmora
