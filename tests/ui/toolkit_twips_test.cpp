/*
 * Checks the conversion between twips and pixels at 15 to 1, and the helpers that size and place
 * widgets with it.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "ui/toolkit/twips.h"

namespace velmora {
namespace {

TEST(TwipsTest, FifteenTwipsToAPixel) {
  EXPECT_EQ(TwipsToPixels(8655), 577);
  EXPECT_EQ(TwipsToPixels(255), 17);
  // Results round to the nearest pixel: 7 / 15 is 0.47 and gives 0, 8 / 15 is 0.53 and gives 1.
  EXPECT_EQ(TwipsToPixels(7), 0);
  EXPECT_EQ(TwipsToPixels(8), 1);
  EXPECT_EQ(PixelsToTwips(400), 6000);
  EXPECT_EQ(TwipsRect(6240, 2040, 1095, 375), QRect(416, 136, 73, 25));
}

TEST(TwipsTest, PlacesControlsAndFixesInnerSize) {
  QWidget window;
  FixInnerSizeInTwips(window, 6495, 4530);
  EXPECT_EQ(window.minimumSize(), QSize(433, 302));
  EXPECT_EQ(window.maximumSize(), QSize(433, 302));

  QWidget child(&window);
  PlaceInTwips(child, 120, 4080, 615, 375);
  EXPECT_EQ(child.geometry(), QRect(8, 272, 41, 25));
}

}  // namespace
}  // namespace velmora
