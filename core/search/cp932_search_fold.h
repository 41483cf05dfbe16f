#pragma once

#include <string>
#include <string_view>

namespace velmora {

// SearchForm of CP932 text straight from its bytes: each character's comparison form is looked
// up in a table made once from ComparisonForm itself, so that a search over years of ledgers
// runs no normalisation per line. The one step that joins two characters, a half-width sound
// mark after a kana ("ｶﾞ" is "が"), is done as NFKC does it, before kana become hiragana. A byte
// that starts no CP932 character stands for itself, as the decoder keeps it.
//
// Gives the same text as SearchForm(DecodeCp932(bytes)); the tests hold it to that.
void AppendCp932SearchForm(std::string_view cp932Bytes, std::u16string& out);

}  // namespace velmora
