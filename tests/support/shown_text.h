#pragma once

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QModelIndex>
#include <QString>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace velmora::testing {

// What an item view draws in the cell of `index`: the style keeps a margin of the focus frame's
// width and one pixel more on either side, and cuts a text wider than what is left with an
// ellipsis. The cell is the column's width: the report lists draw no grid.
inline QString ShownText(const QAbstractItemView& view, const QModelIndex& index) {
  const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
  const int room = view.visualRect(index).width() - 2 * margin;
  return view.fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, room);
}

// What an empty line edit draws of its placeholder: its contents less the text margins and two
// pixels either side, the rest cut with an ellipsis.
inline QString ShownPlaceholder(const QLineEdit& box) {
  QStyleOptionFrame frame;
  frame.initFrom(&box);
  frame.lineWidth =
      box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &box) : 0;
  const QRect contents =
      box.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &box) - box.textMargins();
  return box.fontMetrics().elidedText(box.placeholderText(), Qt::ElideRight,
                                      contents.width() - 2 * 2);
}

// Whether a label's one line of text ends within the label, which clips it there.
inline bool ShowsWhole(const QLabel& label) {
  return QFontMetricsF(label.font()).horizontalAdvance(label.text()) <=
         label.contentsRect().width() - std::max(0, label.indent());
}

}  // namespace velmora::testing
