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
  if (measuredFont_ != font() || measuredStyle_ != style()) {
    measured_.clear();
    measuredFont_ = font();
    measuredStyle_ = style();
  }
  const QString caption =
      model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
  if (const auto known = measured_.constFind(caption); known != measured_.cend()) return *known;
  QStyleOptionHeader option;
  initStyleOption(&option);
  option.section = logicalIndex;
  option.text = caption;
  const QSize size = style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
  measured_.insert(caption, size);
  return size;
}

}  // namespace velmora
