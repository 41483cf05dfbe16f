/*
 * Draws each report's window icon by hand on a transparent pixmap: a bordered white sheet first,
 * then the marks of the requested kind over it.
 */
#include "ui/reports/report_icon.h"

#include <QPainter>
#include <QPixmap>

namespace velmora {

QIcon ReportIcon(ReportKind kind) {
  QPixmap picture(32, 32);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setPen(Qt::black);
  painter.setBrush(Qt::white);
  painter.drawRect(2, 2, 27, 27);
  switch (kind) {
    case ReportKind::Summary:
      painter.setPen(Qt::darkGray);
      for (int y = 8; y <= 20; y += 4) painter.drawLine(6, y, 25, y);
      painter.setPen(Qt::red);
      painter.drawLine(6, 24, 25, 24);
      painter.setPen(Qt::darkGray);
      painter.drawLine(15, 5, 15, 26);
      break;
    case ReportKind::Trend:
      painter.setPen(Qt::black);
      // The first bar hangs down from y 18 and the other two end there (12 + 6 and 7 + 11), so all
      // meet the zero line, which is drawn last to stay on top.
      painter.fillRect(7, 18, 4, 5, QColor(200, 100, 100));
      painter.fillRect(13, 12, 4, 6, QColor(150, 150, 150));
      painter.fillRect(19, 7, 4, 11, QColor(150, 150, 150));
      painter.drawLine(5, 18, 26, 18);
      painter.drawLine(5, 5, 5, 26);
      break;
    case ReportKind::Shares:
      painter.fillRect(6, 6, 18, 4, Qt::blue);
      painter.fillRect(6, 12, 8, 4, Qt::blue);
      painter.fillRect(6, 19, 14, 4, Qt::red);
      painter.fillRect(6, 25, 5, 2, Qt::red);
      break;
  }
  // Painting ends before the icon takes the pixmap, not only when the painter goes out of scope.
  painter.end();
  return QIcon(picture);
}

}  // namespace velmora
