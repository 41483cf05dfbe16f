/*
 * Pins how drawing calls become a display list: each one appends a DrawOp holding its coordinates,
 * colour and the scale then in force, and painting replays the list. The tests read the operations
 * back through DisplayList(), so no window has to be shown; the mapping tests call ToPixels after
 * a resize, and the last one renders with grab(). The current position is state shared between
 * calls: Print starts where the call before it ended or moved to, so the order of calls matters.
 */
#include <gtest/gtest.h>

#include "ui/toolkit/drawing_surface.h"

namespace velmora {
namespace {

using Kind = DrawOp::Kind;

// A text printed after an operation stands where the operation left the drawing position.
TEST(DrawingSurfaceTest, EachOperationLeavesTheCurrentPositionWhereItEnded) {
  DrawingSurface surface;
  surface.SetScale(-8, 200000, 66, -80000);
  surface.Line({1, -80000}, {2, -80000});
  surface.Print("line");
  surface.Point({-8, -80000}, Qt::white);
  surface.Print(" -80000 ");
  // A box ends at its second corner, whichever way round it is given: {2, 500} to {4, 0} puts the
  // next text at (4, 0), and the outline from {4, 500} to {2, 0} puts it at (2, 0).
  surface.FilledBox({2, 500}, {4, 0}, QColor(150, 150, 150));
  surface.Print("filled box");
  surface.Box({4, 500}, {2, 0});
  surface.Print(" 1 ");

  const std::vector<DrawOp>& ops = surface.DisplayList();
  // Asserted rather than expected, because the lines below index up to 7 and would read past the
  // end of a shorter list.
  ASSERT_EQ(ops.size(), 8u);
  EXPECT_EQ(ops[0].kind, Kind::Line);
  EXPECT_EQ(ops[0].color, QColor(Qt::black));
  EXPECT_EQ(ops[1].kind, Kind::Text);
  EXPECT_EQ(ops[1].from, QPointF(2, -80000));
  EXPECT_EQ(ops[2].kind, Kind::Point);
  EXPECT_EQ(ops[2].color, QColor(Qt::white));
  EXPECT_EQ(ops[3].kind, Kind::Text);
  EXPECT_EQ(ops[3].from, QPointF(-8, -80000));
  EXPECT_EQ(ops[3].text, " -80000 ");
  EXPECT_EQ(ops[4].kind, Kind::FilledBox);
  EXPECT_EQ(ops[4].color, QColor(150, 150, 150));
  EXPECT_EQ(ops[5].from, QPointF(4, 0));
  EXPECT_EQ(ops[6].kind, Kind::Box);
  EXPECT_EQ(ops[6].color, QColor(Qt::black));
  EXPECT_EQ(ops[6].from, QPointF(4, 500));
  EXPECT_EQ(ops[6].to, QPointF(2, 0));
  EXPECT_EQ(ops[7].kind, Kind::Text);
  EXPECT_EQ(ops[7].from, QPointF(2, 0));
  EXPECT_EQ(ops[7].color, QColor(Qt::black));
}

TEST(DrawingSurfaceTest, MoveToPlacesTheNextTextWithoutDrawing) {
  DrawingSurface surface;
  surface.SetScaleSize(600, 300);
  surface.MoveTo({4, 150});
  EXPECT_TRUE(surface.DisplayList().empty());
  surface.Print("10万円");
  surface.MoveTo({100, 20});
  surface.Print("収入", QColor(160, 160, 160));
  const std::vector<DrawOp>& ops = surface.DisplayList();
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].from, QPointF(4, 150));
  EXPECT_EQ(ops[0].color, QColor(Qt::black));
  EXPECT_EQ(ops[1].from, QPointF(100, 20));
  EXPECT_EQ(ops[1].text, "収入");
  EXPECT_EQ(ops[1].color, QColor(160, 160, 160));
}

TEST(DrawingSurfaceTest, ClsEmptiesTheDisplayList) {
  DrawingSurface surface;
  surface.Line({0, 0}, {1, 1}, QColor(255, 0, 0));
  surface.Print("x");
  surface.Cls();
  EXPECT_TRUE(surface.DisplayList().empty());
  surface.Print("y");
  ASSERT_EQ(surface.DisplayList().size(), 1u);
  EXPECT_EQ(surface.DisplayList()[0].text, "y");
}

TEST(DrawingSurfaceTest, ScaleMapsCornersToTheWidgetEdges) {
  DrawingSurface surface;
  surface.resize(740, 280);
  surface.SetScale(-8, 200000, 66, -80000);  // y grows upward
  EXPECT_EQ(surface.ToPixels({-8, 200000}), QPointF(0, 0));
  EXPECT_EQ(surface.ToPixels({66, -80000}), QPointF(740, 280));
  // 74 units over 740 pixels are 10 pixels a unit, so x = 2 lies at (2 + 8) * 10 = 100; 280000
  // units over 280 pixels are 1000 a pixel, so y = 0 lies at 200.
  EXPECT_EQ(surface.ToPixels({2, 0}), QPointF(100, 200));  // zero line five sevenths down
  EXPECT_GT(surface.ToPixels({2, 20000}).y(), surface.ToPixels({2, 40000}).y());

  surface.SetScaleSize(120, 50);  // y grows downward from the top-left corner
  EXPECT_EQ(surface.ToPixels({0, 0}), QPointF(0, 0));
  // 60 of 120 units across 740 pixels is 370; 10 of 50 units down 280 pixels is 56.
  EXPECT_EQ(surface.ToPixels({60, 10}), QPointF(370, 56));
  EXPECT_EQ(surface.ToPixels({120, 50}), QPointF(740, 280));
}

TEST(DrawingSurfaceTest, ChangingTheScaleLeavesWhatIsDrawnWhereItIs) {
  DrawingSurface surface;
  surface.resize(740, 280);
  surface.SetScale(-8, 200000, 66, -80000);
  surface.Line({2, 20000}, {62, 20000});
  const DrawOp drawn = surface.DisplayList().front();
  const QPointF before = surface.ToPixels(drawn.from, drawn.scale);

  surface.SetScale(-8, 40000, 66, -16000);
  const DrawOp kept = surface.DisplayList().front();
  EXPECT_EQ(surface.ToPixels(kept.from, kept.scale), before);
  // The new scale puts y = 20000 at (40000 - 20000) / 200 = 100 pixels, while the scale kept in
  // the operation still gives 180.
  EXPECT_NE(surface.ToPixels(kept.from), before);
}

TEST(DrawingSurfaceTest, PaintingReplaysTheListOnWhite) {
  DrawingSurface surface;
  surface.resize(100, 100);
  surface.SetScale(0, 0, 100, 100);
  surface.FilledBox({10, 10}, {50, 50}, QColor(200, 100, 100));
  const QImage image = surface.grab().toImage();
  EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(30, 30), QColor(200, 100, 100));
  EXPECT_EQ(surface.grab().toImage(), image);  // a repaint draws the same again
}

}  // namespace
}  // namespace velmora
