#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>

namespace velmora::testing {

// A left click of the mouse, pressed and released, on the cell at the 0-based `row` and
// `column` of `view`, brought into sight first, as a user gives it.
inline void ClickRow(QAbstractItemView& view, int row, int column = 0) {
  const QModelIndex cell = view.model()->index(row, column);
  view.scrollTo(cell);
  const QPoint at = view.visualRect(cell).center();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, at, view.viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &event);
  }
}

}  // namespace velmora::testing
