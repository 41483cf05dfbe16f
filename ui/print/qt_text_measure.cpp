/*
 * Answers questions about text size from the print fonts' metrics on the device, turning pixels
 * into points, the reverse of PagePainter's scaling.
 */
#include "ui/print/qt_text_measure.h"

#include <QPaintDevice>

#include "ui/print/print_fonts.h"
#include "ui/toolkit/qt_text.h"

namespace velmora {

// The order must follow TextStyle's values, since Metrics uses the value as the index.
QtTextMeasure::QtTextMeasure(QPaintDevice& device)
    : metrics_{QFontMetricsF(PrintFont(TextStyle::Title), &device),
               QFontMetricsF(PrintFont(TextStyle::Body), &device),
               QFontMetricsF(PrintFont(TextStyle::Bold), &device),
               QFontMetricsF(PrintFont(TextStyle::Small), &device),
               QFontMetricsF(PrintFont(TextStyle::SmallBold), &device)},
      pointsPerPixel_(72.0 / device.logicalDpiY()) {}

const QFontMetricsF& QtTextMeasure::Metrics(TextStyle style) const {
  return metrics_[static_cast<size_t>(style)];
}

double QtTextMeasure::Width(std::u16string_view text, TextStyle style) const {
  // At 600 dpi a pixel is 72 / 600 = 0.12 points, so an advance of 500 pixels is 60 points wide.
  return Metrics(style).horizontalAdvance(ToQString(text)) * pointsPerPixel_;
}

double QtTextMeasure::LineHeight(TextStyle style) const {
  return Metrics(style).lineSpacing() * pointsPerPixel_;
}

}  // namespace velmora
