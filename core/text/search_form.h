#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The form in which a search compares a word with a description: the comparison form (NFKC,
// then case folding) with katakana made hiragana, so that "ぴあの", "ピアノ" and "ﾋﾟｱﾉ" are
// one word, as are "ＤＶＤ" and "dvd".
std::u16string SearchForm(std::u16string_view text);

// The last step of SearchForm on a text already in its comparison form: katakana made
// hiragana, from position `from` on.
void FoldKatakanaToHiragana(std::u16string& text, size_t from = 0);

}  // namespace velmora
