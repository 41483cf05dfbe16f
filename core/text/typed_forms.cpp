/*
 * Folds full-width digits and signs to ASCII, completes a date that lacks its year, and leaves
 * range checks to NormalizeDate.
 */
#include "core/text/typed_forms.h"

#include <algorithm>

#include "core/text/normalize_date.h"

namespace velmora {

std::u16string ToAsciiDigitsAndSigns(std::u16string_view typed) {
  std::u16string ascii(typed);
  for (char16_t& c : ascii) {
    if (c >= u'０' && c <= u'９') {
      c = static_cast<char16_t>(u'0' + (c - u'０'));
    } else if (c == u'／') {
      c = u'/';
    } else if (c == u'－') {
      c = u'-';
    } else if (c == u'，') {
      c = u',';
    }
  }
  return ascii;
}

std::optional<std::u16string> ReadTypedDate(std::u16string_view typed,
                                            std::u16string_view fallbackYear) {
  std::u16string date = ToAsciiDigitsAndSigns(typed);
  // Counted after the folding, so "／" counts too: "１２／５" with "2026" becomes "2026/12/5"; text
  // with no slash or several goes on without the year.
  if (std::count(date.begin(), date.end(), u'/') == 1) {
    date = std::u16string(fallbackYear) + u"/" + date;
  }
  return NormalizeDate(date);
}

}  // namespace velmora
