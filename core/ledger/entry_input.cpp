#include "core/ledger/entry_input.h"

#include <optional>

#include "core/encoding/cp932.h"
#include "core/text/normalize_date.h"

namespace velmora {
namespace {

bool HoldsLineBreak(std::u16string_view text) { return text.find_first_of(u"\r\n") != text.npos; }

bool Storable(std::u16string_view text) { return !HoldsLineBreak(text) && IsCp932Encodable(text); }

}  // namespace

EntryInputCheck CheckEntryInput(const EntryInput& input) {
  if (input.date.empty() || !input.categorySelected || input.description.empty() ||
      input.amount.empty()) {
    return {EntryInputVerdict::Incomplete, {}};
  }
  std::optional<std::u16string> date = NormalizeDate(input.date);
  if (!date || input.description.find(u',') != std::u16string_view::npos ||
      !Storable(input.description) || !Storable(input.amount)) {
    return {EntryInputVerdict::Invalid, {}};
  }
  return {EntryInputVerdict::Accepted, std::move(*date)};
}

}  // namespace velmora
