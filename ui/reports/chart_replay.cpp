/*
 * Replays a chart's recorded operations on a drawing surface. Coordinates pass through in the
 * chart's own units, so the surface needs SetChartCorners to place them, which PagePainter calls
 * before the replay.
 */
#include "ui/reports/chart_replay.h"

#include "ui/toolkit/drawing_surface.h"
#include "ui/toolkit/qt_text.h"

namespace velmora {

QColor ToQColor(const ChartColour& colour) { return {colour.red, colour.green, colour.blue}; }

void ReplayChart(const ChartOps& ops, DrawingSurface& surface) {
  surface.Cls();
  for (const ChartOp& op : ops) {
    const QPointF from(op.x1, op.y1);
    const QPointF to(op.x2, op.y2);
    switch (op.kind) {
      case ChartOp::Kind::Line:
        surface.Line(from, to, ToQColor(op.colour));
        break;
      case ChartOp::Kind::FilledBox:
        surface.FilledBox(from, to, ToQColor(op.colour));
        break;
      case ChartOp::Kind::Text:
        // Print takes no position of its own, so MoveTo has to come first; the operation's second
        // point is not used for a text.
        surface.MoveTo(from);
        surface.Print(ToQString(op.text), ToQColor(op.colour));
        break;
      case ChartOp::Kind::Box:
        // A box is passed on without the operation's colour.
        surface.Box(from, to);
        break;
      case ChartOp::Kind::Point:
        surface.Point(from, ToQColor(op.colour));
        break;
    }
  }
}

void SetChartCorners(DrawingSurface& surface, const ChartCorners& scale) {
  surface.SetScale(scale.left, scale.top, scale.right, scale.bottom);
}

}  // namespace velmora
