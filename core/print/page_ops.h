#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/reports/chart_ops.h"

namespace velmora {

// A printed page's size in points (1/72 inch).
struct PageSize {
  double width = 0;
  double height = 0;
  bool operator==(const PageSize&) const = default;
};

inline constexpr PageSize kA4Portrait{595.28, 841.89};
inline constexpr PageSize kA4Landscape{841.89, 595.28};
// 15 mm on every side.
inline constexpr double kPageMargin = 42.52;

// The fonts of a printed page, from the largest: the page title, the body text and its bold,
// the small text of the header, the footer and wide tables, and its bold.
enum class TextStyle { Title, Body, Bold, Small, SmallBold };
enum class TextAlign { Left, Right, Centre };

// A chart as the report windows draw it, to be scaled into a box of the page: its drawing
// operations, the user coordinates of the box's corners, and the size of its labels.
struct PageChart {
  ChartOps ops;
  ChartCorners corners;
  double textPoints = 8;
};

// One drawing operation of a page, in points from the page's top-left corner: a text of one
// line with its top at `top`, aligned between `left` and `right`; a line from (left, top) to
// (right, bottom); a filled box; or a chart scaled into the box.
struct PageOp {
  enum class Kind { Text, Line, FilledBox, Chart };
  Kind kind = Kind::Text;
  double left = 0, top = 0, right = 0, bottom = 0;
  ChartColour colour = kChartBlack;
  std::u16string text;
  TextStyle style = TextStyle::Body;
  TextAlign align = TextAlign::Left;
  std::shared_ptr<const PageChart> chart;
};

using PageOps = std::vector<PageOp>;

}  // namespace velmora
