#include "core/settings/placement_fit.h"

#include <algorithm>

namespace velmora {
namespace {

int64_t Overlap(int64_t start, int64_t length, int64_t areaStart, int64_t areaLength) {
  return std::max<int64_t>(
      0, std::min(start + length, areaStart + areaLength) - std::max(start, areaStart));
}

// Both sides are at most 2^31 twips, so the product fits.
int64_t OverlapArea(const ScreenArea& window, const ScreenArea& screen) {
  return Overlap(window.left, window.width, screen.left, screen.width) *
         Overlap(window.top, window.height, screen.top, screen.height);
}

// Where a stretch of `length` (no longer than the area's) starting at `start` begins once it
// is moved as little as it must to lie within the area.
int64_t FitStart(int64_t start, int64_t length, int64_t areaStart, int64_t areaLength) {
  return std::clamp(start, areaStart, areaStart + areaLength - length);
}

}  // namespace

WindowPlacement FitPlacementToScreens(const WindowPlacement& placement,
                                      const std::vector<ScreenArea>& screens, size_t primary) {
  ScreenArea window{placement.left, placement.top, std::max<int64_t>(0, placement.width),
                    std::max<int64_t>(0, placement.height)};
  const ScreenArea* screen = &screens[primary];
  int64_t mostOverlap = 0;
  for (const ScreenArea& candidate : screens) {
    const int64_t overlap = OverlapArea(window, candidate);
    if (overlap > mostOverlap) {
      mostOverlap = overlap;
      screen = &candidate;
    }
  }
  if (mostOverlap == 0) {
    window.left = screen->left;
    window.top = screen->top;
  }
  const int64_t screenWidth = std::max<int64_t>(0, screen->width);
  const int64_t screenHeight = std::max<int64_t>(0, screen->height);
  const int64_t width = std::min(window.width, screenWidth);
  const int64_t height = std::min(window.height, screenHeight);
  WindowPlacement fitted = placement;
  fitted.left = static_cast<int32_t>(FitStart(window.left, width, screen->left, screenWidth));
  fitted.top = static_cast<int32_t>(FitStart(window.top, height, screen->top, screenHeight));
  fitted.width = static_cast<int32_t>(width);
  fitted.height = static_cast<int32_t>(height);
  return fitted;
}

}  // namespace velmora
