#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/ledger/ledger_line.h"

namespace velmora {

// An entry is stored as one line of CP932 bytes: date, code, description and amount joined by
// ","; ledger_line.h cuts it into its fields.

// The line an entry with these fields is stored as; nothing when a field holds a character
// that CP932 cannot represent.
std::optional<std::string> EncodeEntryLine(std::u16string_view date, std::u16string_view code,
                                           std::u16string_view description,
                                           std::u16string_view amount);

}  // namespace velmora
