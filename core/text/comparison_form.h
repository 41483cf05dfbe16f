#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The form in which two texts typed or downloaded in different ways compare equal: Unicode
// compatibility composition (NFKC: half-width kana become full-width, full-width letters and
// digits become ASCII, "㈱" becomes "(株)"), then full case folding. A statement's "ｽｲﾄﾞｳ" and
// a ledger's "スイドウ" have one form, as have "ＡＢＣ" and "abc". A lone surrogate (the mark
// of a byte that was no CP932 character) stays as it is.
std::u16string ComparisonForm(std::u16string_view text);

}  // namespace velmora
