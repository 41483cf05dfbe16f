#include "core/text/two_digits.h"

#include <string>

namespace velmora {

std::u16string TwoDigits(int16_t n) {
  const std::string digits = std::to_string(n);
  std::u16string text = n < 10 ? u"0" : u"";
  text.append(digits.begin(), digits.end());
  return text;
}

}  // namespace velmora
