#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// An entry is stored as one line of CP932 bytes: date, code, description and amount joined by
// ",". The fields are cut at the line's first three commas: the date before the first, the
// code up to the second, the description up to the third and the amount everything after the
// third; a field beyond the commas that the line holds is empty. A comma byte never belongs
// to a double-byte character, so the fields can be cut on the bytes and decoded one by one.
struct EntryCommas {
  // Positions (0-based) of the first three commas; the line's length where there is none.
  uint32_t first = 0;
  uint32_t second = 0;
  uint32_t third = 0;
};

EntryCommas FindEntryCommas(std::string_view line);

// The four fields of a line, as bytes.
struct EntryFieldBytes {
  std::string_view date;
  std::string_view code;
  std::string_view description;
  std::string_view amount;
};

EntryFieldBytes CutEntryLine(std::string_view line, const EntryCommas& commas);

// The line an entry with these fields is stored as; nothing when a field holds a character
// that CP932 cannot represent.
std::optional<std::string> EncodeEntryLine(std::u16string_view date, std::u16string_view code,
                                           std::u16string_view description,
                                           std::u16string_view amount);

}  // namespace velmora
