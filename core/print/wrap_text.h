#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/print/text_measure.h"

namespace velmora {

// The lines that `text` takes in a column `width` points wide: as many characters on each
// line as fit, at least one, and a line that would split a word of Latin letters ends after
// the blank before it instead. A text that fits stays one line; an empty text is one empty
// line.
std::vector<std::u16string> WrapText(std::u16string_view text, double width, TextStyle style,
                                     const TextMeasure& measure);

}  // namespace velmora
