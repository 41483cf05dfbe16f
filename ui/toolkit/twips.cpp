#include "ui/toolkit/twips.h"

#include <QWidget>
#include <cmath>

namespace velmora {

int TwipsToPixels(int twips) {
  return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
               TwipsToPixels(height));
}

void PlaceInTwips(QWidget& widget, int left, int top, int width, int height) {
  widget.setGeometry(TwipsRect(left, top, width, height));
}

void FixInnerSizeInTwips(QWidget& window, int width, int height) {
  window.setFixedSize(TwipsToPixels(width), TwipsToPixels(height));
}

// For a top-level window, geometry() is the inner area without the frame, so setting it places
// the inner area's corner whatever the window manager's frame is.
void MoveInnerTopLeftInTwips(QWidget& window, int left, int top) {
  window.setGeometry(QRect(QPoint(TwipsToPixels(left), TwipsToPixels(top)), window.size()));
}

}  // namespace velmora
