#pragma once

#include <string>
#include <string_view>

namespace velmora {

// UTF-8 of UTF-16 text. A lone surrogate (the mark of a byte that was no CP932 character)
// becomes U+FFFD, since UTF-8 cannot carry it.
std::string EncodeUtf8(std::u16string_view text);

}  // namespace velmora
