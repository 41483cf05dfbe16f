/*
 * Lays a document out for a paint device and paints a range of its pages. Measuring uses the same
 * device that is painted on, so the layout agrees with its fonts and resolution. PaintPages builds
 * the layout before it begins the painter, then for each page paints, reports progress and stops
 * if the user has cancelled.
 */
#include "ui/print/paint_pages.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <utility>

#include "core/print/page_layout.h"
#include "ui/print/page_painter.h"
#include "ui/print/print_progress.h"
#include "ui/print/qt_text_measure.h"

namespace velmora {

QPageLayout DocumentPageLayout(const PrintDocument& document) {
  const bool across = document.size.width > document.size.height;
  return QPageLayout(QPageSize(QPageSize::A4),
                     across ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

namespace {

// The document on the device's paper.
PrintDocument OnPaperOf(const QPagedPaintDevice& device, PrintDocument document) {
  // The device's page replaces the document's own size, so A4 turned to landscape gives 842 by 595
  // points whatever size the document came with.
  const QRectF paper = device.pageLayout().fullRectPoints();
  document.size = {paper.width(), paper.height()};
  return document;
}

}  // namespace

int PageCountOn(QPagedPaintDevice& device, const PrintDocument& document) {
  QtTextMeasure measure(device);
  return PageLayout(OnPaperOf(device, document), measure).PageCount();
}

PaintOutcome PaintPages(QPagedPaintDevice& device, PrintDocument document, QWidget* parent,
                        int from, int to) {
  QtTextMeasure measure(device);
  const PageLayout layout(OnPaperOf(device, std::move(document)), measure);
  // With 12 pages, 0 and 0 give 1 to 12, and 3 and 20 give 3 to 12.
  const int first = std::max(1, from);
  const int last = to == 0 ? layout.PageCount() : std::min(to, layout.PageCount());
  QPainter painter;
  if (!painter.begin(&device)) return PaintOutcome::Failed;
  PagePainter pages(painter);
  PrintProgress progress(parent);
  for (int page = first; page <= last; ++page) {
    // Beginning the painter has already opened the first page, so a new page before it would leave
    // a blank sheet in front.
    if (page > first) device.newPage();
    pages.Paint(layout.Page(page - 1));
    // Progress counts within the range: of pages 3 to 12, page 3 is 1 of 10.
    if (!progress.PageDone(page - first + 1, last - first + 1)) {
      // A printer's job is called off while it is still being painted, so that nothing of it
      // reaches the printer; a PDF's file is dropped by its writer.
      if (auto* printer = dynamic_cast<QPrinter*>(&device)) printer->abort();
      painter.end();
      return PaintOutcome::Cancelled;
    }
  }
  return painter.end() ? PaintOutcome::Done : PaintOutcome::Failed;
}

}  // namespace velmora
