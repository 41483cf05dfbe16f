#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/settings/settings_file.h"

namespace velmora {

// The part of a screen that windows may take, in twips.
struct ScreenArea {
  int64_t left = 0;
  int64_t top = 0;
  int64_t width = 0;
  int64_t height = 0;
};

// A restored placement made to fit a screen before it is applied, so that a settings file
// edited by hand (or by anyone) can neither give a window larger than the screen nor one
// nobody can reach. The screen is the one of `screens` that the placement overlaps most; a
// placement that overlaps none is moved to the top-left corner of screens[primary] first.
// The size then shrinks to the screen's where it is larger, and the window moves as little
// as it must to lie wholly on the screen. A placement of some size that lies on a screen
// already is kept as it is; a negative size counts as 0. `screens` holds at least one area, and
// `primary` is one of its positions.
WindowPlacement FitPlacementToScreens(const WindowPlacement& placement,
                                      const std::vector<ScreenArea>& screens, size_t primary);

}  // namespace velmora
