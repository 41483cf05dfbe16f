/*
 * Checks the editor's fields, emptiness first and then what a line can store, and copies the views
 * into an entry that owns its text.
 */
#include "core/fixed_entries/fixed_entry_input.h"

#include <string>

#include "core/text/typed_forms.h"

namespace velmora {

FixedEntryCheck CheckFixedEntryInput(const FixedEntryInput& input) {
  if (input.code.empty() || input.description.empty() || input.amount.empty()) {
    return {EntryInputVerdict::Incomplete, {}};
  }
  // Converted before the check, so that the text checked is the text stored.
  std::u16string amount = ToAsciiDigitsAndSigns(input.amount);
  if (const EntryField invalid = UnstorableField(input.description, amount);
      invalid != EntryField::None) {
    return {EntryInputVerdict::Invalid, {}, invalid};
  }
  return {EntryInputVerdict::Accepted,
          {input.day, std::u16string(input.code), std::u16string(input.description),
           std::move(amount)}};
}

}  // namespace velmora
