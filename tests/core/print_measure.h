#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/encoding/utf8.h"
#include "core/print/page_ops.h"
#include "core/print/text_measure.h"

namespace velmora::testing {

// A measure whose sizes are easy to count: 5 points for an ASCII character, 10 for any other
// unit, twice that in the title; lines 12 points apart (16 in the title, 9 in small print).
class CountingMeasure : public TextMeasure {
 public:
  double Width(std::u16string_view text, TextStyle style) const override {
    double width = 0;
    for (const char16_t unit : text) width += unit < 0x80 ? 5 : 10;
    return style == TextStyle::Title ? 2 * width : width;
  }
  double LineHeight(TextStyle style) const override {
    switch (style) {
      case TextStyle::Title:
        return 16;
      case TextStyle::Small:
      case TextStyle::SmallBold:
        return 9;
      default:
        return 12;
    }
  }
};

// The texts of a page in drawing order, as UTF-8.
inline std::vector<std::string> PageTexts(const PageOps& ops) {
  std::vector<std::string> texts;
  for (const PageOp& op : ops) {
    if (op.kind == PageOp::Kind::Text) texts.push_back(EncodeUtf8(op.text));
  }
  return texts;
}

}  // namespace velmora::testing
