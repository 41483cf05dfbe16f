/*
 * Joins an entry's fields with commas and encodes the line as CP932. Commas and line breaks inside
 * the fields are not looked for, so the caller must check them before.
 */
#include "core/ledger/entry.h"

#include "core/encoding/cp932.h"

namespace velmora {

std::optional<std::string> EncodeEntryLine(std::u16string_view date, std::u16string_view code,
                                           std::u16string_view description,
                                           std::u16string_view amount) {
  std::u16string line;
  line.reserve(date.size() + code.size() + description.size() + amount.size() + 3);
  line.append(date).append(1, u',').append(code).append(1, u',');
  line.append(description).append(1, u',').append(amount);
  return EncodeCp932(line);
}

}  // namespace velmora
