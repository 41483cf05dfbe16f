#include "core/encoding/char_prefix.h"

#include <algorithm>
#include <string>

#include "core/encoding/cp932.h"

namespace velmora {

void CharPrefix::Decode(std::string_view bytes, size_t count) {
  // A character takes at most two bytes, and the decoder looks one byte ahead only, so the
  // first 2 x count bytes decode to the same first characters as the whole line.
  const std::u16string decoded = DecodeCp932(bytes.substr(0, 2 * count));
  size_ = std::min(decoded.size(), count);
  std::copy_n(decoded.begin(), size_, units_.begin());
}

}  // namespace velmora
