#pragma once

#include <string_view>

#include "core/ledger/ledger_line.h"

namespace velmora {

// The nonempty lines of a ledger's bytes that do not have the form the program writes: a date
// yyyy/mm/dd, then a comma, and at least three commas in all. The reports read other lines as
// well, by their fixed positions, but a line not of this form, such as one of a file in
// another encoding, is worth telling the user about.
int CountMalformedLines(std::string_view ledger);

// Whether a line of a ledger, cut, is one that CountMalformedLines counts.
bool IsMalformedLine(const LedgerLine& line);

}  // namespace velmora
