#pragma once

#include <QFont>
#include <QHash>
#include <QHeaderView>
#include <QSize>
#include <QString>

namespace velmora {

// The column header of a report list: captions from the model's header data, never shown in
// bold and never with a sort arrow. A section is measured in the header's own font, as it is
// drawn, and each caption once until the font or the style changes. QHeaderView measures each
// caption in a bold copy of the font, to leave room for a highlighted section that this header
// never shows; that copy is a second font of its own, which the first window would wait for
// only to measure the captions, and it measures them again each time the view lays out.
class ReportHeaderView : public QHeaderView {
  Q_OBJECT
 public:
  explicit ReportHeaderView(QWidget* parent = nullptr);

 protected:
  QSize sectionSizeFromContents(int logicalIndex) const override;

 private:
  // Sizes by caption, measured in measuredFont_ and measuredStyle_. Those are compared at each
  // measuring rather than forgotten on a change event: the view around the header may lay out
  // again between its own change event and the header's.
  mutable QHash<QString, QSize> measured_;
  mutable QFont measuredFont_;
  mutable const QStyle* measuredStyle_ = nullptr;
};

}  // namespace velmora
