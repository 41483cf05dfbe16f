/*
 * Checks that FitPlacementToScreens brings a stored window placement onto one screen. In these
 * cases that is the screen sharing the larger area with the window, or the primary one when they
 * share none. The size is then cut to that screen and the position moved until the window lies
 * within it.
 */
#include "core/settings/placement_fit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace velmora {
namespace {

// A left of kMost plus a width of 6000 passes the int32_t range, so edges cannot be added in 32
// bits.
constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();

struct FitCase {
  const char* what;
  WindowPlacement placement;
  WindowPlacement fitted;
};

// Placements are top, left, width, height. Two screens side by side, the primary one on the right,
// each with a task bar at the bottom: a 12000 x 9000 twips screen at the origin and a 19200 x 10800
// one right of it.
const std::vector<ScreenArea> kScreens = {{0, 0, 12000, 8550}, {12000, 0, 19200, 10350}};
// The primary screen is the second entry, so taking the first one by default fails the cases
// without overlap.
constexpr size_t kPrimary = 1;

TEST(FitPlacementToScreens, KeepsWhatFitsAndShrinksOrMovesTheRest) {
  // Past the corner, top becomes 10350 - 4500 = 5850 and left 12000 + 19200 - 6000 = 25200. The
  // window from 10000 to 16000 has 2000 on the first screen and 4000 on the second, so it moves to
  // 12000.
  const FitCase cases[] = {
      {"inside the first screen", {300, 600, 6000, 4500}, {300, 600, 6000, 4500}},
      {"filling the second screen", {0, 12000, 19200, 10350}, {0, 12000, 19200, 10350}},
      {"crafted size over both screens", {0, 0, kMost, kMost}, {0, 12000, 19200, 10350}},
      {"crafted size on the second screen", {100, 13000, kMost, kMost}, {0, 12000, 19200, 10350}},
      {"past the bottom right corner", {8000, 28000, 6000, 4500}, {5850, 25200, 6000, 4500}},
      {"mostly on the second screen", {100, 10000, 6000, 4500}, {100, 12000, 6000, 4500}},
      {"above and left of every screen", {-90000, -90000, 6000, 4500}, {0, 12000, 6000, 4500}},
      {"at the far ends of the numbers", {kLeast, kLeast, kMost, kMost}, {0, 12000, 19200, 10350}},
      {"far right", {0, kMost, 6000, 4500}, {0, 12000, 6000, 4500}},
      {"negative size", {300, 600, -5, kLeast}, {0, 12000, 0, 0}},
      {"taller only", {300, 600, 6000, 90000}, {0, 600, 6000, 8550}},
  };
  for (const FitCase& c : cases) {
    const WindowPlacement fitted = FitPlacementToScreens(c.placement, kScreens, kPrimary);
    EXPECT_EQ(fitted.top, c.fitted.top) << c.what;
    EXPECT_EQ(fitted.left, c.fitted.left) << c.what;
    EXPECT_EQ(fitted.width, c.fitted.width) << c.what;
    EXPECT_EQ(fitted.height, c.fitted.height) << c.what;
  }
}

TEST(FitPlacementToScreens, KeepsTheWindowState) {
  const WindowPlacement fitted =
      FitPlacementToScreens({0, 0, kMost, kMost, WindowState::Maximized}, kScreens, kPrimary);
  EXPECT_EQ(fitted.state, WindowState::Maximized);
}

}  // namespace
}  // namespace velmora
