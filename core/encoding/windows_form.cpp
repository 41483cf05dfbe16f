/*
 * Decodes and encodes a line again only when some pair in it is in another form.
 */
#include "core/encoding/windows_form.h"

#include "core/encoding/cp932.h"

namespace velmora {

std::optional<std::string_view> WindowsFormRewriter::Rewrite(std::string_view line) {
  if (PairsAreInWindowsForm(line)) return std::nullopt;
  text_.clear();
  DecodeCp932Into(line, text_);
  bytes_.clear();
  // The bytes can still come out equal, since a character after an invalid lead byte may keep its
  // form.
  if (!EncodeCp932Into(text_, bytes_) || bytes_ == line) return std::nullopt;
  return bytes_;
}

}  // namespace velmora
