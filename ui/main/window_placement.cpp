/*
 * Moves a window rectangle back to the primary screen when no screen shows any part of it.
 */
#include "ui/main/window_placement.h"

#include <algorithm>

namespace velmora {

QRect KeepOnScreens(const QRect& window, const QList<QRect>& screens, const QRect& primary) {
  const bool visible = std::any_of(screens.begin(), screens.end(),
                                   [&](const QRect& screen) { return screen.intersects(window); });
  if (visible) return window;
  // With one 1920x1080 screen at the origin, an 800x600 window at x 3000 moves to 0,0.
  return QRect(primary.topLeft(), window.size());
}

}  // namespace velmora
