#pragma once

#include <string>
#include <vector>

namespace velmora {

// The CP932 characters, as bytes, whose search form holds the UTF-16 unit `unit`: "き" comes
// from き, キ and ｷ, "が" also from the ｶ of ｶﾞ, "平" also from ㍻, a mark of an invalid byte
// from that byte. A line whose description's search form holds the unit holds the bytes of one
// of them; none when no CP932 text gives the unit.
const std::vector<std::string>& Cp932SourcesOf(char16_t unit);

}  // namespace velmora
