#pragma once

#include <QHeaderView>

namespace velmora {

// The column header of a report list: captions from the model's header data, never shown in
// bold and never with a sort arrow. A section is measured in the header's own font, as it is
// drawn. QHeaderView measures each caption in a bold copy of the font, to leave room for a
// highlighted section that this header never shows; that copy is a second font of its own,
// which the first window would wait for only to measure the captions again.
class ReportHeaderView : public QHeaderView {
  Q_OBJECT
 public:
  explicit ReportHeaderView(QWidget* parent = nullptr);

 protected:
  QSize sectionSizeFromContents(int logicalIndex) const override;
};

}  // namespace velmora
