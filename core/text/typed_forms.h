#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// A Japanese input method gives digits and the signs of dates and amounts in their full-width
// forms. These turn full-width digits, "／", "－" and "，" into their ASCII forms and keep every
// other character, so that "１２／５" reads as "12/5" and "１，２００" as "1,200".
std::u16string ToAsciiDigitsAndSigns(std::u16string_view typed);

// A date as the user types it: full-width forms read as ASCII, and a month and day alone
// ("12/5", one "/") given the year `fallbackYear` (digits, "2026"); then normalised by
// NormalizeDate, so "2/10/5" is still 2002/10/05. Nothing when the date cannot be read.
std::optional<std::u16string> ReadTypedDate(std::u16string_view typed,
                                            std::u16string_view fallbackYear);

}  // namespace velmora
