#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

// How many characters of a field a list shows; laying out a longer text on every paint would
// hold the window up for seconds, and nobody reads further in a list row.
inline constexpr size_t kShownFieldLength = 300;

// A field of CP932 bytes as a list row shows it: the whole text when it has at most
// kShownFieldLength characters, otherwise its first kShownFieldLength characters followed by
// "…". Only the bytes that can make those characters are decoded.
std::u16string ShownField(std::string_view cp932Bytes);

}  // namespace velmora
