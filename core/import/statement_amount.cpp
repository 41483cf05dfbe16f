#include "core/import/statement_amount.h"

#include <string>

#include "core/text/comparison_form.h"
#include "core/text/number_conversion.h"

namespace velmora {

std::optional<int32_t> ReadStatementAmount(std::u16string_view cell) {
  // The comparison form writes full-width digits, "，" and "－" in ASCII and "￥" as "¥".
  std::u16string text = ComparisonForm(cell);
  bool negative = false;
  int signs = 0;
  size_t at = 0;
  for (; at < text.size(); ++at) {
    const char16_t c = text[at];
    if (c == u'-' || c == u'−' || c == u'▲' || c == u'△' || c == u'+') {
      negative = c != u'+';
      ++signs;
    } else if (c != u' ' && c != u'¥' && c != u'\\') {
      break;
    }
  }
  if (signs > 1) return std::nullopt;
  text.erase(0, at);
  while (!text.empty() && (text.back() == u' ' || text.back() == u'円')) text.pop_back();
  if (text.empty() || text[0] < u'0' || text[0] > u'9') return std::nullopt;
  if (negative) text.insert(0, 1, u'-');
  return ReadAmount(text);
}

}  // namespace velmora
