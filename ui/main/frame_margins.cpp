#include "ui/main/frame_margins.h"

namespace velmora {

namespace {

// Thicker than any title bar or border a window manager draws, in logical pixels.
constexpr int kMostFrameSidePixels = 100;

bool IsPlausibleSide(int pixels) { return pixels >= 0 && pixels <= kMostFrameSidePixels; }

}  // namespace

bool IsPlausibleFrame(const QMargins& reported) {
  return IsPlausibleSide(reported.left()) && IsPlausibleSide(reported.top()) &&
         IsPlausibleSide(reported.right()) && IsPlausibleSide(reported.bottom());
}

}  // namespace velmora
