#include "ui/toolkit/modal_window.h"

#include <QDialog>
#include <QEvent>

namespace velmora {

namespace {

class MinimiseUndoer : public QObject {
 public:
  explicit MinimiseUndoer(QDialog& dialog) : dialog_(dialog) { dialog.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Undone after the state change has been taken in, so that the window system sees both.
    if (watched == &dialog_ && event->type() == QEvent::WindowStateChange &&
        dialog_.isMinimized()) {
      QMetaObject::invokeMethod(
          &dialog_, [dialog = &dialog_] { dialog->showNormal(); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QDialog& dialog_;
};

}  // namespace

int ExecModal(QDialog& dialog) {
  MinimiseUndoer undoer(dialog);
  return dialog.exec();
}

}  // namespace velmora
