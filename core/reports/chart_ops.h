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
// replay: a line from (x1, y1) to (x2, y2), a box filled from corner to corner, or a text
// whose top-left corner stands at (x1, y1).
struct ChartOp {
  enum class Kind { Line, FilledBox, Text };
  Kind kind = Kind::Line;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  ChartColour colour;
  std::u16string text;
};

using ChartOps = std::vector<ChartOp>;

}  // namespace velmora
