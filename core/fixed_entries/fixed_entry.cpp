/*
 * Turns a line of text into a fixed entry and back. The day is parsed and checked, while the other
 * fields are only required to be non-empty, so a formatted entry reads back the same only if its
 * code and description hold no comma.
 */
#include "core/fixed_entries/fixed_entry.h"

#include "core/text/ascii_text.h"

namespace velmora {
namespace {

constexpr std::u16string_view kLastDayText = u"末日";

std::optional<int> ReadDay(std::u16string_view text) {
  if (text == kLastDayText) return FixedEntry::kLastDay;
  // A typed "0" is refused below, so kLastDay, which is 0 too, comes only from 末日.
  const std::optional<int32_t> day = ReadPlainDigits(text, 2);
  if (!day || *day < 1 || *day > 31) return std::nullopt;
  return *day;
}

}  // namespace

std::u16string DayText(int day) {
  return day == FixedEntry::kLastDay ? std::u16string(kLastDayText) : DecimalText(day);
}

std::optional<FixedEntry> ReadFixedEntry(std::u16string_view line) {
  std::u16string_view fields[4];
  for (size_t i = 0; i < 3; ++i) {
    const size_t comma = line.find(u',');
    if (comma == line.npos) return std::nullopt;
    fields[i] = line.substr(0, comma);
    line.remove_prefix(comma + 1);
  }
  // Further commas stay in the amount: "5,A,Rent,1,000" gives "1,000".
  fields[3] = line;
  const std::optional<int> day = ReadDay(fields[0]);
  if (!day || fields[1].empty() || fields[2].empty() || fields[3].empty()) return std::nullopt;
  return FixedEntry{*day, std::u16string(fields[1]), std::u16string(fields[2]),
                    std::u16string(fields[3])};
}

std::u16string FormatFixedEntry(const FixedEntry& entry) {
  return DayText(entry.day) + u"," + entry.code + u"," + entry.description + u"," + entry.amount;
}

}  // namespace velmora
