#include "ui/toolkit/report_header_view.h"

#include <QStyle>
#include <QStyleOptionHeader>

namespace velmora {

ReportHeaderView::ReportHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  // As the header a table view makes for itself: a click on a caption presses it.
  setSectionsClickable(true);
}

QSize ReportHeaderView::sectionSizeFromContents(int logicalIndex) const {
  // A view that lets go of its model keeps its sections for a moment, with nothing to caption.
  if (!model()) return QHeaderView::sectionSizeFromContents(logicalIndex);
  ensurePolished();
  QStyleOptionHeader option;
  initStyleOption(&option);
  option.section = logicalIndex;
  option.text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
  return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
}

}  // namespace velmora
