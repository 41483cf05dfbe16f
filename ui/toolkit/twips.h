#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace velmora {

// Layouts are given in twips: 1440 to the inch, 15 to a logical pixel at 96 dpi.
inline constexpr int kTwipsPerPixel = 15;

int TwipsToPixels(int twips);
int PixelsToTwips(int pixels);
QRect TwipsRect(int left, int top, int width, int height);

// Places `widget` at the given twips, relative to its parent.
void PlaceInTwips(QWidget& widget, int left, int top, int width, int height);

// Gives `window` an inner (client) area of the given twips and fixes it there.
void FixInnerSizeInTwips(QWidget& window, int width, int height);

// Moves `window` so that its inner area's top-left corner stands at the given twips from the
// screen's top-left corner.
void MoveInnerTopLeftInTwips(QWidget& window, int left, int top);

}  // namespace velmora
