#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <vector>

class QPainter;

namespace velmora {

// The user coordinates of the surface's four edges.
struct UserScale {
  double left = 0, top = 0, right = 1, bottom = 1;
};

// One recorded drawing operation, in user coordinates, with the scale it was drawn in: a later
// change of scale does not move what is already drawn.
struct DrawOp {
  enum class Kind { Line, Box, FilledBox, Point, Text };
  Kind kind;
  QPointF from;  // for Point and Text: the position
  QPointF to;    // for Line and boxes: the second point
  QColor color;  // for Text: the foreground colour
  QString text;
  UserScale scale;
};

// A white picture box with a user coordinate system. Every operation is kept in a display
// list, so the drawing persists across repaints; painting replays the list scaled to the
// widget. Lines, boxes and points leave the current drawing position at their second point
// (or the point set); a printed text has its top-left corner at the current position.
class DrawingSurface : public QWidget {
  Q_OBJECT
 public:
  explicit DrawingSurface(QWidget* parent = nullptr);

  // The left edge gets x1, the top edge y1, the right edge x2 and the bottom edge y2; y grows
  // upward when y2 is below y1.
  void SetScale(double x1, double y1, double x2, double y2);
  // The scale from (0, 0) at the top-left corner to (width, height) at the bottom-right.
  void SetScaleSize(double width, double height);

  void Cls();
  void Line(QPointF from, QPointF to, QColor color = Qt::black);
  void Box(QPointF from, QPointF to);  // outline in the foreground colour
  void FilledBox(QPointF from, QPointF to, QColor color);
  void Point(QPointF at, QColor color);
  void Print(const QString& text, QColor color = Qt::black);
  // Moves the drawing position without drawing, for a text placed on its own.
  void MoveTo(QPointF at) { current_ = at; }

  const std::vector<DrawOp>& DisplayList() const { return ops_; }
  // The pixel point of a user point in the current scale at the widget's current size.
  QPointF ToPixels(QPointF user) const;
  QPointF ToPixels(QPointF user, const UserScale& scale) const;
  // Replays the display list scaled into `target` of the painter's device, in the painter's
  // font, lines `lineWidth` device pixels wide: the window paints itself so, and a printer's
  // page the same drawing at its own resolution.
  void Render(QPainter& painter, const QRectF& target, double lineWidth = 1) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Record(DrawOp op, QPointF endsAt);

  UserScale scale_;
  QPointF current_;
  std::vector<DrawOp> ops_;
};

}  // namespace velmora
