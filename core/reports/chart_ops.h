#pragma once

#include <string>
#include <vector>

namespace velmora {

struct ChartColour {
  int red = 0;
  int green = 0;
  int blue = 0;
  bool operator==(const ChartColour&) const = default;
};

// A chart as plain drawing operations in the surface's user coordinates, for a window to
// replay: a line from (x1, y1) to (x2, y2), a box filled or outlined from corner to corner, a
// point at (x1, y1), or a text whose top-left corner stands at (x1, y1).
struct ChartOp {
  enum class Kind { Line, FilledBox, Text, Box, Point };
  Kind kind = Kind::Line;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  ChartColour colour;
  std::u16string text;
};

using ChartOps = std::vector<ChartOp>;

inline constexpr ChartColour kChartBlack{0, 0, 0};
inline constexpr ChartColour kChartWhite{255, 255, 255};

// The user coordinates of a chart's left, top, right and bottom edges (its corners); y grows
// upward when the bottom lies below the top.
struct ChartCorners {
  double left = 0, top = 0, right = 1, bottom = 1;
  bool operator==(const ChartCorners&) const = default;
};

// Builds a chart the way a pen draws it: lines, boxes and points leave the pen at their second
// point (or the point set), and a text is printed in black where the pen stands.
class ChartPen {
 public:
  void Line(double x1, double y1, double x2, double y2, ChartColour colour) {
    Add({ChartOp::Kind::Line, x1, y1, x2, y2, colour, {}});
  }
  void FilledBox(double x1, double y1, double x2, double y2, ChartColour colour) {
    Add({ChartOp::Kind::FilledBox, x1, y1, x2, y2, colour, {}});
  }
  // An outline in black.
  void Box(double x1, double y1, double x2, double y2) {
    Add({ChartOp::Kind::Box, x1, y1, x2, y2, kChartBlack, {}});
  }
  void Point(double x, double y, ChartColour colour) {
    Add({ChartOp::Kind::Point, x, y, x, y, colour, {}});
  }
  void Print(std::u16string text) {
    ops_.push_back({ChartOp::Kind::Text, x_, y_, x_, y_, kChartBlack, std::move(text)});
  }

  ChartOps Take() { return std::move(ops_); }

 private:
  void Add(ChartOp op) {
    x_ = op.x2;
    y_ = op.y2;
    ops_.push_back(std::move(op));
  }

  double x_ = 0;
  double y_ = 0;
  ChartOps ops_;
};

}  // namespace velmora
