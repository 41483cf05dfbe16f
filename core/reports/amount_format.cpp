/*
 * Copies the amount's decimal text digit by digit, putting in the commas.
 */
#include "core/reports/amount_format.h"

#include "core/text/ascii_text.h"

namespace velmora {

std::u16string FormatAmount(int64_t amount) {
  if (amount == 0) return u"";
  const std::u16string text = DecimalText(amount);
  const size_t signLength = amount < 0 ? 1 : 0;
  std::u16string grouped = text.substr(0, signLength);
  const size_t digits = text.size() - signLength;
  for (size_t i = 0; i < digits; ++i) {
    // A comma goes in where a multiple of three digits is left: for 1234567 before the 2 (6 left)
    // and the 5 (3 left).
    if (i > 0 && (digits - i) % 3 == 0) grouped += u',';
    grouped += text[signLength + i];
  }
  return grouped;
}

}  // namespace velmora
