#include "core/text/two_digits.h"

#include "core/text/ascii_text.h"

namespace velmora {

std::u16string TwoDigits(int16_t n) { return (n < 10 ? u"0" : u"") + DecimalText(n); }

}  // namespace velmora
