#pragma once

#include <QMetaObject>
#include <QString>
#include <functional>

class QWidget;

namespace velmora {

// Ties a step of the waiting to the signal that tells a figure has come.
using ConnectArrival = std::function<QMetaObject::Connection(std::function<void()> step)>;

// Keeps a print waiting for a figure still being worked out off the window thread, while the
// window thread goes on taking its events: nothing during the first half second, as with the
// pages' progress, then a window saying `what` with キャンセル. Returns true once `ready` holds,
// asked at once and at each arrival; false when the user cancelled.
bool WaitToPrint(QWidget* parent, const QString& what, const ConnectArrival& connect,
                 const std::function<bool()>& ready);

}  // namespace velmora
