/*
 * Strips a cell down to its digits and at most one sign, then leaves the number itself to
 * ReadAmount: "▲1,200円" is cut to "1,200" with negative set, and "-1,200" is what ReadAmount gets.
 */
#include "core/import/statement_amount.h"

#include <string>

#include "core/text/comparison_form.h"
#include "core/text/number_conversion.h"

namespace velmora {

namespace {

bool IsMinus(char16_t c) { return c == u'-' || c == u'−'; }

}  // namespace

std::optional<int32_t> ReadStatementAmount(std::u16string_view cell) {
  // The comparison form writes full-width digits, "，", "．" and "－" in ASCII and "￥" as "¥".
  std::u16string text = ComparisonForm(cell);
  bool negative = false;
  int signs = 0;
  size_t at = 0;
  for (; at < text.size(); ++at) {
    const char16_t c = text[at];
    if (IsMinus(c) || c == u'▲' || c == u'△' || c == u'+') {
      negative = c != u'+';
      ++signs;
    } else if (c != u' ' && c != u'¥' && c != u'\\') {
      break;
    }
  }
  text.erase(0, at);
  while (!text.empty() && (text.back() == u' ' || text.back() == u'円' || IsMinus(text.back()))) {
    if (IsMinus(text.back())) {
      negative = true;
      ++signs;
    }
    text.pop_back();
  }
  // Signs at both ends count together, so "-1,234-" is no amount.
  if (signs > 1) return std::nullopt;
  for (const std::u16string_view zeros : {u".00", u".0"}) {
    if (text.ends_with(zeros)) {
      text.resize(text.size() - zeros.size());
      break;
    }
  }
  if (text.find(u'.') != text.npos) return std::nullopt;
  // What is left must start with a digit, which turns away an empty cell and a lone sign.
  if (text.empty() || text[0] < u'0' || text[0] > u'9') return std::nullopt;
  if (negative) text.insert(0, 1, u'-');
  return ReadAmount(text);
}

}  // namespace velmora
