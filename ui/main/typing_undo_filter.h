#pragma once

#include <QObject>

namespace velmora {

// Lets a text box keep the undo and redo keys while it has typing of its own to take back or
// take again, and hands them on to the window's shortcuts otherwise: a text box claims them
// always, even with nothing to undo, which would leave the ledger's undo out of reach.
class TypingUndoFilter : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace velmora
