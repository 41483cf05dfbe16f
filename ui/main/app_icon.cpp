#include "ui/main/app_icon.h"

#include <QPainter>
#include <QPixmap>

namespace velmora {

namespace {

QPixmap DrawIcon(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 32.0, size / 32.0);

  // Cover, then two pages meeting at the spine.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(40, 90, 160));
  painter.drawRoundedRect(QRectF(2, 5, 28, 23), 2, 2);
  painter.setBrush(QColor(250, 248, 240));
  painter.drawRect(QRectF(4, 6, 11.5, 19));
  painter.drawRect(QRectF(16.5, 6, 11.5, 19));

  // Ruled lines on the left page.
  painter.setPen(QPen(QColor(150, 170, 200), 1));
  for (int y = 10; y <= 22; y += 4) painter.drawLine(QPointF(6, y), QPointF(13.5, y));

  // A yen sign on the right page.
  painter.setPen(QPen(QColor(200, 40, 40), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawLine(QPointF(19, 9), QPointF(22.25, 14));
  painter.drawLine(QPointF(25.5, 9), QPointF(22.25, 14));
  painter.drawLine(QPointF(22.25, 14), QPointF(22.25, 22));
  painter.setPen(QPen(QColor(200, 40, 40), 1.5));
  painter.drawLine(QPointF(19.5, 15.5), QPointF(25, 15.5));
  painter.drawLine(QPointF(19.5, 18.5), QPointF(25, 18.5));
  return pixmap;
}

}  // namespace

QIcon MakeAppIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64}) icon.addPixmap(DrawIcon(size));
  return icon;
}

}  // namespace velmora
