#pragma once

#include <QRect>

namespace velmora::testing {

// The pixels that a layout given in twips must take: 15 twips to a pixel, rounded to the
// nearest, for sizes and places that are not negative. Stated here apart from the program's
// own conversion, so that a fault in that shows in every window test.
constexpr int PixelsOfTwips(int twips) { return (twips + 7) / 15; }

inline QRect PixelsOfTwips(int left, int top, int width, int height) {
  return QRect(PixelsOfTwips(left), PixelsOfTwips(top), PixelsOfTwips(width),
               PixelsOfTwips(height));
}

}  // namespace velmora::testing
