#pragma once

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QModelIndex>
#include <QString>
#include <QStyle>

namespace velmora::testing {

// What an item view draws in the cell of `index`: the style keeps a margin of the focus frame's
// width and one pixel more on either side, and cuts a text wider than what is left with an
// ellipsis. The cell is the column's width: the report lists draw no grid.
inline QString ShownText(const QAbstractItemView& view, const QModelIndex& index) {
  const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
  const int room = view.visualRect(index).width() - 2 * margin;
  return view.fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, room);
}

}  // namespace velmora::testing
