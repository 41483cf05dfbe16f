/*
 * Turns laid-out page operations into painter calls. Their coordinates are in points; ToDevice
 * scales them to device pixels by a factor fixed at construction, and Paint takes them in order,
 * so a later operation covers an earlier one where they overlap. Charts take a detour: PaintChart
 * replays them on a surface kept for the purpose and renders that into the chart's box.
 */
#include "ui/print/page_painter.h"

#include <QPainter>

#include "ui/print/print_fonts.h"
#include "ui/reports/chart_replay.h"
#include "ui/toolkit/qt_text.h"

namespace velmora {
namespace {

// Rules and chart lines a half point wide, as a printed table's hairlines are.
constexpr double kLinePoints = 0.5;

Qt::Alignment ToQtAlignment(TextAlign align) {
  switch (align) {
    case TextAlign::Right:
      return Qt::AlignRight;
    case TextAlign::Centre:
      return Qt::AlignHCenter;
    case TextAlign::Left:
      break;
  }
  return Qt::AlignLeft;
}

}  // namespace

// The painter must already be active, since its device gives the scale: 72 points make an inch, so
// 600 dpi gives 600 / 72, about 8.33 pixels to a point.
PagePainter::PagePainter(QPainter& painter)
    : painter_(painter), pixelsPerPoint_(painter.device()->logicalDpiY() / 72.0) {}

QRectF PagePainter::ToDevice(double left, double top, double right, double bottom) const {
  return {QPointF(left * pixelsPerPoint_, top * pixelsPerPoint_),
          QPointF(right * pixelsPerPoint_, bottom * pixelsPerPoint_)};
}

void PagePainter::Paint(const PageOps& ops) {
  for (const PageOp& op : ops) {
    switch (op.kind) {
      case PageOp::Kind::Text: {
        painter_.setFont(PrintFont(op.style));
        painter_.setPen(ToQColor(op.colour));
        // The box has no height: left and right are the span for the alignment, top is the upper
        // edge of the line, and TextDontClip lets the glyphs show below it.
        const QRectF box = ToDevice(op.left, op.top, op.right, op.top);
        painter_.drawText(
            QRectF(box.left(), box.top(), box.width(), 0),
            ToQtAlignment(op.align) | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine,
            ToQString(op.text));
        break;
      }
      case PageOp::Kind::Line: {
        painter_.setPen(QPen(ToQColor(op.colour), kLinePoints * pixelsPerPoint_));
        const QRectF line = ToDevice(op.left, op.top, op.right, op.bottom);
        painter_.drawLine(line.topLeft(), line.bottomRight());
        break;
      }
      case PageOp::Kind::FilledBox:
        painter_.fillRect(ToDevice(op.left, op.top, op.right, op.bottom), ToQColor(op.colour));
        break;
      case PageOp::Kind::Chart:
        PaintChart(op);
        break;
    }
  }
}

void PagePainter::PaintChart(const PageOp& op) {
  SetChartCorners(chart_, op.chart->corners);
  ReplayChart(op.chart->ops, chart_);
  // The clip must not outlast the chart, or it would cut off what is painted after it on the page.
  painter_.save();
  const QRectF box = ToDevice(op.left, op.top, op.right, op.bottom);
  painter_.setClipRect(box);
  painter_.setFont(ChartLabelFont(op.chart->textPoints));
  chart_.Render(painter_, box, kLinePoints * pixelsPerPoint_);
  painter_.restore();
  chart_.Cls();
}

}  // namespace velmora
