#include "core/import/ledger_text.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/encoding/cp932.h"

namespace velmora {

namespace {

// The JIS forms that other encoders give for CP932's characters, and CP932's own.
constexpr std::array<std::pair<char16_t, char16_t>, 8> kNeighbours = {{
    {u'\u301C', u'\uFF5E'},  // wave dash
    {u'\u2212', u'\uFF0D'},  // minus sign
    {u'\u2014', u'\u2015'},  // em dash
    {u'\u2016', u'\u2225'},  // double vertical line
    {u'\u00A2', u'\uFFE0'},  // cent sign
    {u'\u00A3', u'\uFFE1'},  // pound sign
    {u'\u00AC', u'\uFFE2'},  // not sign
    {u'\u00A6', u'\uFFE4'},  // broken bar
}};

bool IsUnreadMark(char16_t c) {
  // U+FFFD stands for bytes that were no UTF-8 or UTF-16; a lone low surrogate from U+DC80
  // for a byte that was no CP932 character.
  return c == u'\uFFFD' || (c >= 0xDC80 && c <= 0xDCFF);
}

}  // namespace

LedgerText ToLedgerText(std::u16string_view description) {
  LedgerText result{std::u16string(description)};
  for (char16_t& c : result.text) {
    if (c == u',') {
      c = u'，';
    } else if (c == u'\r' || c == u'\n') {
      c = u' ';
    } else if (IsUnreadMark(c)) {
      result.storable = false;
    } else {
      const auto* lacking = std::find_if(kNeighbours.begin(), kNeighbours.end(),
                                         [c](const auto& pair) { return pair.first == c; });
      if (lacking != kNeighbours.end()) {
        c = lacking->second;
        result.replaced = true;
      }
    }
  }
  if (result.storable) result.storable = IsCp932Encodable(result.text);
  return result;
}

}  // namespace velmora
