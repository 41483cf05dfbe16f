#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QString>
#include <QWidget>
#include <QWindow>

// Qt's own entry for keys from the window system, which its test library uses too: the key
// travels the way a real one does, shortcuts and shortcut overrides included.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key,
                                    Qt::KeyboardModifiers modifiers,
                                    const QString& text = QString(), bool autorepeat = false,
                                    ushort count = 1);
QT_END_NAMESPACE

namespace velmora::testing {

// Makes `window` the active window with the focus in `focus`; false when the platform did not
// follow within five seconds.
inline bool FocusIn(QWidget& window, QWidget& focus) {
  window.activateWindow();
  QApplication::setActiveWindow(&window);
  focus.setFocus();
  QElapsedTimer waited;
  waited.start();
  while (QApplication::activeWindow() != &window || QApplication::focusWidget() != &focus) {
    if (waited.elapsed() > 5000) return false;
    QApplication::processEvents();
  }
  return true;
}

// A key struck in the active window, as the user strikes it.
inline void StrikeKey(QWidget& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                      const QString& text = QString()) {
  qt_handleKeyEvent(window.windowHandle(), QEvent::KeyPress, key, modifiers, text);
  qt_handleKeyEvent(window.windowHandle(), QEvent::KeyRelease, key, modifiers, text);
  QApplication::processEvents();
}

// Plain characters typed one by one.
inline void TypeText(QWidget& window, const QString& text) {
  for (const QChar c : text) StrikeKey(window, c.toUpper().unicode(), Qt::NoModifier, QString(c));
}

}  // namespace velmora::testing
