#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace velmora {

// A path as text for the windows, and back. Linux names are bytes, not always UTF-8: a byte
// that is no part of a UTF-8 character stands as the lone surrogate U+DC00 + byte (as the
// CP932 decoder keeps a byte it cannot read), which no UTF-8 character decodes to, so that
// TextPath(PathText(path)) has the path's own bytes, whatever they are.
std::u16string PathText(const std::filesystem::path& path);
std::filesystem::path TextPath(std::u16string_view text);

}  // namespace velmora
