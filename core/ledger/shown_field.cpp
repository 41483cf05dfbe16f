#include "core/ledger/shown_field.h"

#include "core/encoding/cp932.h"

namespace velmora {

std::u16string ShownField(std::string_view cp932Bytes) {
  // A character takes at most two bytes, so these bytes give one character more than is
  // shown; only that last one may be a pair cut in half.
  std::u16string text = DecodeCp932(cp932Bytes.substr(0, 2 * kShownFieldLength + 2));
  if (text.size() <= kShownFieldLength) return text;
  text.resize(kShownFieldLength);
  text += u'…';
  return text;
}

}  // namespace velmora
