#pragma once

#include <string_view>

#include "core/fixed_entries/fixed_entry.h"
#include "core/ledger/entry_input.h"

namespace velmora {

// What the fixed-entry editor holds when an entry is added or modified.
struct FixedEntryInput {
  int day = 1;               // 1 to 31, or FixedEntry::kLastDay
  std::u16string_view code;  // the selected category's code; empty when none is selected
  std::u16string_view description;
  std::u16string_view amount;  // as typed
};

struct FixedEntryCheck {
  EntryInputVerdict verdict = EntryInputVerdict::Incomplete;
  FixedEntry entry;  // when accepted: the amount with full-width digits and signs made ASCII
  EntryField invalid = EntryField::None;  // the field an Invalid verdict refuses
};

// The checks of the main window's input frame: every field filled (blanks count), and a
// description and amount that a line can hold.
FixedEntryCheck CheckFixedEntryInput(const FixedEntryInput& input);

}  // namespace velmora
