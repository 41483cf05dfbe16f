/*
 * Checks that MakeLazyIcon puts off calling its maker until a picture or size is needed, and then
 * calls it once for the icon and its copy. A counter raised inside the maker shows when that
 * happens.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "ui/toolkit/lazy_icon.h"

namespace velmora::testing {
namespace {

QPixmap Filled(int side, const QColor& colour) {
  QPixmap pixmap(side, side);
  pixmap.fill(colour);
  return pixmap;
}

// A red 16 px and a blue 32 px picture, counting how often they are made.
QIcon CountedIcon(int& made) {
  // The lambda holds `made` by reference, so the counter must outlive the icon and its copies.
  return MakeLazyIcon([&made] {
    ++made;
    QIcon icon;
    icon.addPixmap(Filled(16, Qt::red));
    icon.addPixmap(Filled(32, Qt::blue));
    return icon;
  });
}

TEST(LazyIconTest, MakesNothingUntilAPictureIsAskedFor) {
  int made = 0;
  const QIcon icon = CountedIcon(made);
  QWidget window;
  window.setWindowIcon(icon);
  EXPECT_FALSE(icon.isNull());
  EXPECT_FALSE(window.windowIcon().isNull());
  EXPECT_EQ(made, 0);
}

TEST(LazyIconTest, AnswersWithTheMadeIconsPicturesAndMakesThemOnce) {
  int made = 0;
  const QIcon icon = CountedIcon(made);
  // Copied before anything is made, so the count of 1 below shows that both use one made icon.
  const QIcon copy = icon;
  EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
  EXPECT_EQ(copy.pixmap(QSize(16, 16), 1.0).toImage().pixelColor(8, 8), QColor(Qt::red));
  EXPECT_EQ(icon.pixmap(QSize(32, 32), 1.0).toImage().pixelColor(8, 8), QColor(Qt::blue));
  EXPECT_EQ(icon.actualSize(QSize(64, 64)), QSize(32, 32));
  EXPECT_EQ(made, 1);
}

}  // namespace
}  // namespace velmora::testing
