#include "core/text/search_form.h"

#include "core/text/comparison_form.h"

namespace velmora {

namespace {

// ァ to ヶ stand 0x60 above their hiragana ぁ to ゖ; ヽ and ヾ above ゝ and ゞ.
constexpr char16_t kKatakanaToHiragana = 0x60;

char16_t Hiragana(char16_t c) {
  if ((c >= u'ァ' && c <= u'ヶ') || c == u'ヽ' || c == u'ヾ') {
    return static_cast<char16_t>(c - kKatakanaToHiragana);
  }
  return c;
}

}  // namespace

std::u16string SearchForm(std::u16string_view text) {
  std::u16string form = ComparisonForm(text);
  FoldKatakanaToHiragana(form);
  return form;
}

void FoldKatakanaToHiragana(std::u16string& text, size_t from) {
  for (size_t at = from; at < text.size(); ++at) text[at] = Hiragana(text[at]);
}

}  // namespace velmora
