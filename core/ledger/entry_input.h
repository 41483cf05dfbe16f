#pragma once

#include <string>
#include <string_view>

namespace velmora {

// What the main window's input frame holds when the add button is pressed.
struct EntryInput {
  std::u16string_view date;  // as typed
  bool categorySelected = false;
  std::u16string_view description;
  std::u16string_view amount;
  // The year a date typed as month and day only takes (see YearForTypedDate).
  std::u16string_view fallbackYear;
};

enum class EntryInputVerdict {
  Accepted,
  // A text is empty or no category is selected; a text of blanks counts as filled.
  Incomplete,
  // The date cannot be read, or a text cannot be stored in a ledger line: a description
  // holding "," (the format has no quoting, so it would cut the line wrongly on reading), a
  // line break in the description or amount, or a character that CP932 cannot represent.
  Invalid,
};

// The field whose text an Invalid verdict refuses, so that the message can say what it expects.
enum class EntryField { None, Date, Description, Amount };

struct EntryInputCheck {
  EntryInputVerdict verdict = EntryInputVerdict::Incomplete;
  std::u16string date;    // the normalised date, when accepted
  std::u16string amount;  // the amount to store, full-width digits and signs made ASCII
  EntryField invalid = EntryField::None;  // the first field refused, in the frame's order
};

// The first of description and amount that a stored line cannot hold; None when both can.
EntryField UnstorableField(std::u16string_view description, std::u16string_view amount);

// Dates and amounts are read with their full-width digits and signs made ASCII first.
EntryInputCheck CheckEntryInput(const EntryInput& input);

// A description and an amount that a stored line can hold: no line break, every character in
// CP932, and no "," in the description (the format has no quoting).
bool IsStorableDescription(std::u16string_view description);
bool IsStorableAmount(std::u16string_view amount);

}  // namespace velmora
