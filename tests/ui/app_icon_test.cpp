/*
 * Checks the icon in two ways: its available sizes must be square and match an exact set of eight
 * side lengths, and its 32-pixel picture must have the expected colours at three sample points.
 */
#include "ui/main/app_icon.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QSize>
#include <algorithm>
#include <vector>

namespace velmora {
namespace {

TEST(AppIconTest, HoldsEverySizeRenderedFromThePicture) {
  std::vector<int> sides;
  for (const QSize& size : MakeAppIcon().availableSizes()) {
    EXPECT_EQ(size.width(), size.height());
    sides.push_back(size.width());
  }
  // Sorted first, so the test does not depend on the order of availableSizes.
  std::sort(sides.begin(), sides.end());
  EXPECT_EQ(sides, (std::vector<int>{16, 22, 24, 32, 48, 64, 128, 256}));
}

TEST(AppIconTest, ShowsTheBlueCoverAndAPaleLeftPage) {
  const QImage picture = MakeAppIcon().pixmap(QSize(32, 32)).toImage();
  ASSERT_EQ(picture.size(), QSize(32, 32));
  EXPECT_EQ(picture.pixelColor(16, 26), QColor(0x28, 0x5a, 0xa0));  // the cover below the pages
  EXPECT_EQ(picture.pixelColor(8, 8), QColor(0xfa, 0xf8, 0xf0));    // the left page, unruled
  EXPECT_EQ(picture.pixelColor(0, 0).alpha(), 0);                   // outside the book
}

}  // namespace
}  // namespace velmora
