#include "ui/toolkit/popup_enter.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace velmora {
namespace {

class EnterOverride : public QObject {
 public:
  EnterOverride(QAbstractItemView& list) : QObject(&list), list_(list) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ShortcutOverride && list_.isVisible()) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Overridden: no shortcut takes the key. The owner's filter still sees the override
        // (a drop-down picks its item there) and then the key press.
        event->accept();
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QAbstractItemView& list_;
};

}  // namespace

void LetEnterOnlyPick(QAbstractItemView& popupList) {
  popupList.installEventFilter(new EnterOverride(popupList));
}

}  // namespace velmora
