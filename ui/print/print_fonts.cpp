/*
 * Builds the fonts of printed pages. QtTextMeasure and PagePainter both take theirs from
 * PrintFont, so a size changed here changes the layout and the painting together.
 */
#include "ui/print/print_fonts.h"

namespace velmora {
namespace {

const QString kFamily = QStringLiteral("IPAGothic");

}  // namespace

QFont PrintFont(TextStyle style) {
  // Point sizes keep the text equally large on paper whatever the device's resolution; pixel sizes
  // would not.
  QFont font(kFamily);
  switch (style) {
    case TextStyle::Title:
      font.setPointSizeF(14);
      font.setBold(true);
      break;
    case TextStyle::Body:
      font.setPointSizeF(9);
      break;
    case TextStyle::Bold:
      font.setPointSizeF(9);
      font.setBold(true);
      break;
    case TextStyle::Small:
      font.setPointSizeF(7.5);
      break;
    case TextStyle::SmallBold:
      font.setPointSizeF(7.5);
      font.setBold(true);
      break;
  }
  return font;
}

QFont ChartLabelFont(double points) {
  QFont font(kFamily);
  font.setPointSizeF(points);
  return font;
}

}  // namespace velmora
