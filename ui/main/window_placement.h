#pragma once

#include <QList>
#include <QRect>

namespace velmora {

// A restored window rectangle that lies wholly outside every screen would open where nobody
// can reach it: such a rectangle is moved to the primary screen's top-left corner, keeping its
// size. One that touches any screen is kept as it is.
QRect KeepOnScreens(const QRect& window, const QList<QRect>& screens, const QRect& primary);

}  // namespace velmora
