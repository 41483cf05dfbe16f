#pragma once

#include <QMargins>

namespace velmora {

// Whether `reported` can be the frame a window manager draws around a top-level window. Under
// X11 the platform reads the frame from the window manager's published extents; until those
// exist it measures the window tree instead, and while the window is being framed that
// measurement can be any difference between two sizes, negative or as large as the screen.
// Zero margins are plausible: a window without a window manager has no frame.
bool IsPlausibleFrame(const QMargins& reported);

}  // namespace velmora
