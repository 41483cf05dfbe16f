#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include "support/wait_until.h"
#include "ui/toolkit/after_first_paint.h"

namespace velmora::testing {
namespace {

// Notes each paint of the watched widget and, as a window's own start-up would, queues a call
// from inside it.
class PaintLog : public QObject {
 public:
  explicit PaintLog(QStringList& log) : log_(log) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      log_.append(QStringLiteral("painted"));
      QMetaObject::invokeMethod(
          this, [this] { log_.append(QStringLiteral("queued while painting")); },
          Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QStringList& log_;
};

TEST(AfterFirstPaintTest, WaitsForAPaintAndForWhatThePaintingQueued) {
  QStringList log;
  RunAfterFirstPaint(*qApp, [&] { log.append(QStringLiteral("action")); });
  QCoreApplication::processEvents();
  EXPECT_TRUE(log.isEmpty());

  QWidget window;
  PaintLog paints(log);
  window.installEventFilter(&paints);
  window.show();
  ASSERT_TRUE(WaitUntil([&] { return log.contains(QStringLiteral("action")); }));
  EXPECT_EQ(log.mid(0, 3),
            (QStringList{QStringLiteral("painted"), QStringLiteral("queued while painting"),
                         QStringLiteral("action")}));
}

TEST(AfterFirstPaintTest, RunsOnceHoweverOftenWindowsArePainted) {
  int runs = 0;
  RunAfterFirstPaint(*qApp, [&] { ++runs; });
  QWidget first;
  first.show();
  ASSERT_TRUE(WaitUntil([&] { return runs == 1; }));

  QWidget second;
  second.show();
  first.repaint();
  second.repaint();
  // A zero timer started now fires after any that the paints above could have started.
  bool settled = false;
  QTimer sentinel;
  sentinel.setSingleShot(true);
  QObject::connect(&sentinel, &QTimer::timeout, [&] { settled = true; });
  sentinel.start(0);
  ASSERT_TRUE(WaitUntil([&] { return settled; }));
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace velmora::testing
