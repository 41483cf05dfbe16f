#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <chrono>

namespace velmora::testing {

// Runs the event loop until `condition` holds, for at most `limit`; returns whether it holds.
// Tests wait for what a window does by itself (a timer, a queued call) with it, never with a
// sleep of a guessed length.
template <typename Condition>
bool WaitUntil(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  const QDeadlineTimer deadline(limit);
  // Wakes the loop now and then, so that the deadline is seen even when nothing else happens.
  QTimer tick;
  tick.start(20);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  return true;
}

}  // namespace velmora::testing
