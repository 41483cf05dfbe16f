#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "core/print/page_ops.h"

namespace velmora {

// What stands at the top of every page, and in the footer its page number.
struct PageHeading {
  std::u16string title;      // "2026年12月　帳簿"
  std::u16string fileName;   // the ledger file's name, or the folder of a year
  std::u16string printedOn;  // "印刷日 2027/01/03"
};

// A column of a table: its heading, its width in points, 0 for a column that shares what the
// fixed ones leave with the other such columns, and how its cells stand.
struct TableColumn {
  std::u16string title;
  double width = 0;
  TextAlign align = TextAlign::Left;
};

struct TableRow {
  std::vector<std::u16string> cells;
  bool bold = false;
  uint32_t redCells = 0;  // bit k set: cell k printed in red, as the windows show it
};

// A table whose rows run on over as many pages as they need, each cell's text wrapped within
// its column; the heading row, when it has one, stands again at the top of every page.
struct TableBlock {
  std::vector<TableColumn> columns;
  std::vector<TableRow> rows;
  TextStyle style = TextStyle::Body;
  bool headingRow = true;
};

// A line of bold text above what follows it, kept on the page of the block after it.
struct CaptionBlock {
  std::u16string text;
};

// A chart across the page's width, its height `aspect` times that width as far as the rest of
// the page allows, and not less than `leastHeight` points: a chart that would be lower moves
// to the next page. `draw` gives the chart for its box in points.
struct ChartBlock {
  std::function<PageChart(double width, double height)> draw;
  double aspect = 0.6;
  double leastHeight = 150;
};

// Room between blocks, in points; none at the top of a page.
struct GapBlock {
  double height = 12;
};

using PrintBlock = std::variant<TableBlock, CaptionBlock, ChartBlock, GapBlock>;

// Something to print: its pages' size, their heading, and the blocks from top to bottom.
struct PrintDocument {
  PageSize size = kA4Portrait;
  PageHeading heading;
  std::vector<PrintBlock> blocks;
};

// The figure in cell k of the row printed red when it is below zero. The figure keeps its
// minus sign as well, so that a print without colour still tells it apart.
void MarkNegativeFigure(TableRow& row, size_t k);

}  // namespace velmora
