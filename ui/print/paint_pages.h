#pragma once

#include "core/print/print_document.h"

class QPageLayout;
class QPagedPaintDevice;
class QWidget;

namespace velmora {

enum class PaintOutcome { Done, Cancelled, Failed };

// The A4 page of the document's orientation with no margins of the device's own: the pages
// draw their margins themselves, from the paper's corner.
QPageLayout DocumentPageLayout(const PrintDocument& document);

// How many pages the document takes on the device's page.
int PageCountOn(QPagedPaintDevice& device, const PrintDocument& document);

// Lays the document out on the device's page, whatever size and orientation that has been
// given, and paints pages `from` to `to` (1-based; 0 and 0 for all), one page's drawing at a
// time, with progress and キャンセル over `parent` once it takes longer than half a second; a
// printer's job is aborted on キャンセル. Failed when the device cannot be painted on.
PaintOutcome PaintPages(QPagedPaintDevice& device, PrintDocument document, QWidget* parent,
                        int from = 0, int to = 0);

}  // namespace velmora
