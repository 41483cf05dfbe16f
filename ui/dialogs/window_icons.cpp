#include "ui/dialogs/window_icons.h"

#include <QPainter>
#include <QPixmap>

namespace velmora {
namespace {

constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kNavy = 0xff000080;
constexpr QRgb kGreen = 0xff008000;
constexpr QRgb kGray = 0xff808080;
constexpr QRgb kYellow = 0xffffff00;
constexpr QRgb kWhite = 0xffffffff;

// A white card with a black outline, the common ground of both pictures.
QPixmap Card(QRgb titleColour) {
  QPixmap picture(32, 32);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setPen(QColor(kBlack));
  painter.setBrush(QColor(kWhite));
  painter.drawRect(3, 2, 25, 27);
  painter.fillRect(4, 3, 24, 5, QColor(titleColour));
  return picture;
}

}  // namespace

// A card of coded lines: a code column in navy beside gray names.
QIcon CategoryEditorIcon() {
  QPixmap picture = Card(kNavy);
  QPainter painter(&picture);
  for (int row = 0; row < 4; ++row) {
    const int top = 11 + row * 4;
    painter.fillRect(6, top, 6, 2, QColor(kNavy));
    painter.fillRect(14, top, 11, 2, QColor(kGray));
  }
  painter.fillRect(6, 26, 19, 1, QColor(kYellow));
  return QIcon(picture);
}

// A card of check boxes, two of them ticked in green.
QIcon SettingsIcon() {
  QPixmap picture = Card(kGray);
  QPainter painter(&picture);
  for (int row = 0; row < 3; ++row) {
    const int top = 11 + row * 6;
    painter.setPen(QColor(kBlack));
    painter.setBrush(QColor(kWhite));
    painter.drawRect(6, top, 4, 4);
    painter.fillRect(13, top + 1, 12, 2, QColor(kGray));
    if (row != 1) {
      painter.setPen(QPen(QColor(kGreen), 2));
      painter.drawLine(6, top + 2, 8, top + 4);
      painter.drawLine(8, top + 4, 11, top - 1);
    }
  }
  return QIcon(picture);
}

}  // namespace velmora
