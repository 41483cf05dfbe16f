/*
 * Records lines, boxes, points and text in user coordinates and replays them at each paint. The
 * drawing calls go through Record, which stores the operation together with the scale in force,
 * moves the current position and requests a repaint; no pixel changes during the call itself.
 * Render then maps every operation through its own stored scale onto the target rectangle. The
 * list grows until Cls empties it.
 */
#include "ui/toolkit/drawing_surface.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

namespace velmora {

namespace {

// Where `value` falls between `from` (pixel 0) and `to` (pixel `pixels`).
double MapAxis(double value, double from, double to, double pixels) {
  // A negative span is valid: from 100 to 0 over 200 pixels, 75 gives -25 / -100 * 200 = 50. Equal
  // edges would divide by zero, so they map everything to 0.
  const double span = to - from;
  return span == 0 ? 0 : (value - from) / span * pixels;
}

QPointF ToPixelsIn(QPointF user, const UserScale& scale, const QRectF& target) {
  return {target.left() + MapAxis(user.x(), scale.left, scale.right, target.width()),
          target.top() + MapAxis(user.y(), scale.top, scale.bottom, target.height())};
}

}  // namespace

DrawingSurface::DrawingSurface(QWidget* parent) : QWidget(parent) {
  // Qt no longer clears the background first, so paintEvent must fill the whole exposed area
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawingSurface::SetScale(double x1, double y1, double x2, double y2) {
  scale_ = {x1, y1, x2, y2};
}

void DrawingSurface::SetScaleSize(double width, double height) { SetScale(0, 0, width, height); }

void DrawingSurface::Cls() {
  ops_.clear();
  // Back to user point (0, 0), which need not be the top-left corner; the scale is kept.
  current_ = QPointF();
  update();
}

void DrawingSurface::Line(QPointF from, QPointF to, QColor color) {
  Record({DrawOp::Kind::Line, from, to, color, {}, scale_}, to);
}

void DrawingSurface::Box(QPointF from, QPointF to) {
  Record({DrawOp::Kind::Box, from, to, Qt::black, {}, scale_}, to);
}

void DrawingSurface::FilledBox(QPointF from, QPointF to, QColor color) {
  Record({DrawOp::Kind::FilledBox, from, to, color, {}, scale_}, to);
}

void DrawingSurface::Point(QPointF at, QColor color) {
  Record({DrawOp::Kind::Point, at, at, color, {}, scale_}, at);
}

void DrawingSurface::Print(const QString& text, QColor color) {
  // The position does not advance past the text, so a second Print without a move overlaps the
  // first.
  Record({DrawOp::Kind::Text, current_, current_, color, text, scale_}, current_);
}

QPointF DrawingSurface::ToPixels(QPointF user) const { return ToPixels(user, scale_); }

QPointF DrawingSurface::ToPixels(QPointF user, const UserScale& scale) const {
  return ToPixelsIn(user, scale, QRectF(rect()));
}

void DrawingSurface::Record(DrawOp op, QPointF endsAt) {
  ops_.push_back(std::move(op));
  current_ = endsAt;
  update();
}

void DrawingSurface::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), Qt::white);
  Render(painter, QRectF(rect()));
}

void DrawingSurface::Render(QPainter& painter, const QRectF& target, double lineWidth) const {
  // drawText places the baseline, so adding the ascent puts the text's top at the recorded point.
  // Measuring on the painter's device keeps this right at a printer's resolution.
  const double ascent = QFontMetricsF(painter.font(), painter.device()).ascent();
  for (const DrawOp& op : ops_) {
    const QPointF from = ToPixelsIn(op.from, op.scale, target);
    const QPointF to = ToPixelsIn(op.to, op.scale, target);
    const QPen pen(op.color, lineWidth);
    switch (op.kind) {
      case DrawOp::Kind::Line:
        painter.setPen(pen);
        painter.drawLine(from, to);
        break;
      case DrawOp::Kind::Box:
      case DrawOp::Kind::FilledBox:
        painter.setPen(pen);
        painter.setBrush(op.kind == DrawOp::Kind::FilledBox ? QBrush(op.color) : Qt::NoBrush);
        // The second point may lie left of or above the first, which would give a negative width
        // or height.
        painter.drawRect(QRectF(from, to).normalized());
        break;
      case DrawOp::Kind::Point:
        painter.setPen(pen);
        painter.drawPoint(from);
        break;
      case DrawOp::Kind::Text:
        painter.setPen(op.color);
        painter.drawText(QPointF(from.x(), from.y() + ascent), op.text);
        break;
    }
  }
}

}  // namespace velmora
