#pragma once

#include "core/print/page_ops.h"
#include "ui/toolkit/drawing_surface.h"

class QPainter;

namespace velmora {

// Paints pages laid out in points on a printer's or a PDF's painter, whose origin is the
// paper's top-left corner. A chart is replayed at the device's resolution through a drawing
// surface of its own, as its window draws it, never copied from a picture.
class PagePainter {
 public:
  explicit PagePainter(QPainter& painter);

  void Paint(const PageOps& ops);

 private:
  QRectF ToDevice(double left, double top, double right, double bottom) const;
  void PaintChart(const PageOp& op);

  QPainter& painter_;
  double pixelsPerPoint_;
  DrawingSurface chart_;
};

}  // namespace velmora
