#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

namespace velmora::testing {

// Handles the window events until `condition` holds, for at most five seconds; whether it
// came to hold.
template <typename Condition>
bool WaitFor(Condition&& condition) {
  QDeadlineTimer deadline(5000);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

}  // namespace velmora::testing
