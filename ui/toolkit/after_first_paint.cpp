#include "ui/toolkit/after_first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <utility>

namespace velmora {

namespace {

// Watches every object's events until one of them is painted, then waits for the loop.
class FirstPaintWatch : public QObject {
 public:
  FirstPaintWatch(QCoreApplication& application, std::function<void()> action)
      : QObject(&application) {
    later_.setSingleShot(true);
    later_.setInterval(0);
    connect(&later_, &QTimer::timeout, this, [this, action = std::move(action)] {
      action();
      deleteLater();
    });
    application.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !later_.isActive()) {
      parent()->removeEventFilter(this);
      // A timer of its own rather than QTimer::singleShot(0), which is a queued call: the
      // timer fires only after the calls and events that are already waiting, the end of the
      // painting among them.
      later_.start();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QTimer later_;
};

}  // namespace

void RunAfterFirstPaint(QCoreApplication& application, std::function<void()> action) {
  new FirstPaintWatch(application, std::move(action));
}

}  // namespace velmora
