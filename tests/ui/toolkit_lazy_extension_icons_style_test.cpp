/*
 * Checks that LazyExtensionIconsStyle hands out the same pictures as the style beneath it. Each
 * case asks both styles for one standard icon with the same QStyleOption, renders both at 16 by 16
 * pixels and compares the images. A separate test shows that the horizontal extension arrow
 * differs between the two layout directions.
 */
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QStyleOption>

#include "ui/toolkit/lazy_extension_icons_style.h"

namespace velmora::testing {
namespace {

QImage Picture(const QIcon& icon) { return icon.pixmap(QSize(16, 16), 1.0).toImage(); }

struct IconCase {
  QStyle::StandardPixmap which;
  Qt::LayoutDirection direction;
};

class LazyExtensionIconsStyleTest : public ::testing::TestWithParam<IconCase> {};

// The style changes when the pictures are read, never which pictures they are.
TEST_P(LazyExtensionIconsStyleTest, DrawsWhatTheBaseStyleDraws) {
  LazyExtensionIconsStyle style;
  QStyleOption option;
  option.direction = GetParam().direction;
  const QImage expected = Picture(style.baseStyle()->standardIcon(GetParam().which, &option));
  // Two null images compare equal, so without this check the test would pass when neither style
  // gave a picture.
  ASSERT_FALSE(expected.isNull());
  EXPECT_EQ(Picture(style.standardIcon(GetParam().which, &option)), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Icons, LazyExtensionIconsStyleTest,
    ::testing::Values(IconCase{QStyle::SP_ToolBarHorizontalExtensionButton, Qt::LeftToRight},
                      IconCase{QStyle::SP_ToolBarHorizontalExtensionButton, Qt::RightToLeft},
                      IconCase{QStyle::SP_ToolBarVerticalExtensionButton, Qt::LeftToRight},
                      IconCase{QStyle::SP_MessageBoxWarning, Qt::LeftToRight}));

// This keeps the RightToLeft case above meaningful: if both arrows were alike, a style that
// ignored the direction would still pass it.
TEST(LazyExtensionIconsStyleArrowTest, PointsTheOtherWayFromRightToLeft) {
  LazyExtensionIconsStyle style;
  QStyleOption leftToRight;
  QStyleOption rightToLeft;
  rightToLeft.direction = Qt::RightToLeft;
  EXPECT_NE(Picture(style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &leftToRight)),
            Picture(style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &rightToLeft)));
}

}  // namespace
}  // namespace velmora::testing
