#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// An entry that comes back every month (rent, salary, a subscription): the day of the month,
// a category code, a description and an amount.
struct FixedEntry {
  // 1 to 31, or kLastDay for the month's last day ("末日").
  int day = 1;
  std::u16string code;
  std::u16string description;
  std::u16string amount;

  static constexpr int kLastDay = 0;
  bool operator==(const FixedEntry&) const = default;
};

// A day as the fixed-entry file and the editor write it: "1" to "31", or "末日".
std::u16string DayText(int day);

// A line "day,code,description,amount": cut at its first three commas (the amount is the rest
// of the line); nothing unless the day is one or two digits from 1 to 31 or "末日" and the
// other three fields are not empty.
std::optional<FixedEntry> ReadFixedEntry(std::u16string_view line);
std::u16string FormatFixedEntry(const FixedEntry& entry);

// One line of the fixed-entry file: its text as it stands, and the entry when it reads as one.
// A line that does not read is kept as it is, so that writing the file again never drops it.
struct FixedEntryLine {
  std::u16string text;
  std::optional<FixedEntry> entry;

  static FixedEntryLine Of(const FixedEntry& entry) { return {FormatFixedEntry(entry), entry}; }
  static FixedEntryLine Read(std::u16string_view text) {
    return {std::u16string(text), ReadFixedEntry(text)};
  }
  bool operator==(const FixedEntryLine&) const = default;
};

}  // namespace velmora
