/*
 * Runs a table of reported window margins through IsPlausibleFrame and compares each answer with
 * the expected one.
 */
#include "ui/main/frame_margins.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct FrameCase {
  const char* what;
  QMargins reported;
  bool plausible;
};

TEST(FrameMarginsTest, OnlyAFrameAWindowManagerCouldDrawIsTrusted) {
  // The limit itself still passes: 100 on all sides is accepted, while a single side of 101 is
  // refused. Zero margins are valid, and one negative side is enough to refuse the rest.
  const FrameCase cases[] = {
      {"openbox's title bar and borders", QMargins(1, 23, 1, 5), true},
      {"no window manager", QMargins(0, 0, 0, 0), true},
      {"the thickest side a frame may have", QMargins(100, 100, 100, 100), true},
      {"a side thicker than any frame", QMargins(1, 101, 1, 5), false},
      {"the rest of the screen beside an unframed window", QMargins(0, 0, 695, 435), false},
      {"the window's old size less its new one", QMargins(0, 0, -8, -25), false},
      {"a negative left side", QMargins(-1, 23, 1, 5), false},
      {"a negative top side", QMargins(1, -23, 1, 5), false},
  };
  for (const FrameCase& c : cases) EXPECT_EQ(IsPlausibleFrame(c.reported), c.plausible) << c.what;
}

}  // namespace
}  // namespace velmora
