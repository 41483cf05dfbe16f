#pragma once

#include <string_view>

#include "core/print/page_ops.h"

namespace velmora {

// How wide a text is in a style, and how far apart its lines stand, in points: the printer's
// fonts measure it, the page layout only asks.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual double Width(std::u16string_view text, TextStyle style) const = 0;
  virtual double LineHeight(TextStyle style) const = 0;
};

}  // namespace velmora
