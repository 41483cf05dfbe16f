/*
 * Regroups the integer digits of an amount by three and carries its sign and fraction over
 * unchanged. PlainDigits first strips valid commas, so plain and grouped input meet in one form
 * before the commas are put in. A part that does not parse makes the function return the input as
 * it came.
 */
#include "core/text/grouped_amount.h"

#include <algorithm>

namespace velmora {
namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool AllDigits(std::u16string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

// The digits of an integer part written plainly or grouped by three; empty when it is neither.
std::u16string PlainDigits(std::u16string_view integer) {
  std::u16string digits;
  for (bool first = true;; first = false) {
    const size_t comma = integer.find(u',');
    const bool last = comma == integer.npos;
    const std::u16string_view group = integer.substr(0, comma);
    if (!AllDigits(group)) return {};
    // A lone group may have any length. Once there is a comma, the first group has one to three
    // digits and each later one exactly three: "1,200" passes, "1,2" and "1200,000" do not.
    if (!(first && last) && (first ? group.size() > 3 : group.size() != 3)) return {};
    digits.append(group);
    if (last) return digits;
    integer.remove_prefix(comma + 1);
  }
}

}  // namespace

std::u16string GroupedAmount(std::u16string_view amount) {
  std::u16string_view rest = amount;
  const bool negative = !rest.empty() && rest.front() == u'-';
  if (negative) rest.remove_prefix(1);
  const size_t point = rest.find(u'.');
  const std::u16string_view fraction =
      point == rest.npos ? std::u16string_view() : rest.substr(point + 1);
  if (point != rest.npos && !AllDigits(fraction)) return std::u16string(amount);
  const std::u16string digits = PlainDigits(rest.substr(0, point));
  if (digits.empty()) return std::u16string(amount);

  std::u16string grouped = negative ? u"-" : u"";
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes where the digits left are a multiple of three: in "1200" that is i = 1, with
    // three left.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += u',';
    grouped += digits[i];
  }
  if (point != rest.npos) grouped.append(u".").append(fraction);
  return grouped;
}

}  // namespace velmora
