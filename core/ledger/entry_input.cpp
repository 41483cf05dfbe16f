/*
 * Checks the typed texts of an entry before it becomes a ledger line: missing input first, then
 * date, description and amount up to the first one refused, with the date and amount handed back
 * normalised.
 */
#include "core/ledger/entry_input.h"

#include <optional>

#include "core/encoding/cp932.h"
#include "core/text/typed_forms.h"

namespace velmora {
namespace {

bool HoldsLineBreak(std::u16string_view text) { return text.find_first_of(u"\r\n") != text.npos; }

bool Storable(std::u16string_view text) { return !HoldsLineBreak(text) && IsCp932Encodable(text); }

}  // namespace

bool IsStorableDescription(std::u16string_view description) {
  return description.find(u',') == description.npos && Storable(description);
}

// A comma is allowed here: the amount is the last field and only a line's first three commas cut
// it, so "1,200" stays whole.
bool IsStorableAmount(std::u16string_view amount) { return Storable(amount); }

EntryField UnstorableField(std::u16string_view description, std::u16string_view amount) {
  if (!IsStorableDescription(description)) return EntryField::Description;
  if (!IsStorableAmount(amount)) return EntryField::Amount;
  return EntryField::None;
}

EntryInputCheck CheckEntryInput(const EntryInput& input) {
  if (input.date.empty() || !input.categorySelected || input.description.empty() ||
      input.amount.empty()) {
    return {EntryInputVerdict::Incomplete, {}, {}};
  }
  std::optional<std::u16string> date = ReadTypedDate(input.date, input.fallbackYear);
  // Converted before the check, so that the text tested is the one to be stored.
  std::u16string amount = ToAsciiDigitsAndSigns(input.amount);
  const EntryField invalid = date ? UnstorableField(input.description, amount) : EntryField::Date;
  if (invalid != EntryField::None) return {EntryInputVerdict::Invalid, {}, {}, invalid};
  return {EntryInputVerdict::Accepted, std::move(*date), std::move(amount)};
}

}  // namespace velmora
