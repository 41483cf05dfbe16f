/*
 * Pads numbers below ten with one zero, placed before any minus sign.
 */
#include "core/text/two_digits.h"

#include "core/text/ascii_text.h"

namespace velmora {

std::u16string TwoDigits(int16_t n) {
  std::u16string text = DecimalText(n);
  if (n < 10) text.insert(text.begin(), u'0');
  return text;
}

}  // namespace velmora
