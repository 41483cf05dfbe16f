#include "ui/main/typing_undo_filter.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace velmora {

bool TypingUndoFilter::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (!box || event->type() != QEvent::ShortcutOverride) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  const bool undo = key->matches(QKeySequence::Undo);
  const bool redo = key->matches(QKeySequence::Redo);
  if ((undo && !box->isUndoAvailable()) || (redo && !box->isRedoAvailable())) {
    // Not claimed: the shortcut of the window's menu item gets the key.
    event->ignore();
    return true;
  }
  return false;
}

}  // namespace velmora
