/*
 * Breaks a document's blocks into pages once, in the constructor, and turns a page into drawing
 * operations whenever one is asked for. Paginate walks the blocks with a running height and
 * records pieces, each holding a block's index, its place and, for a table, the span of rows and
 * lines it shows. Page reads those pieces back and draws them without deciding any break again.
 * Both passes take the heights of a table's body rows and its column edges from the same helpers,
 * so a change to one side alone would make rows drift from the room kept for them.
 */
#include "core/print/page_layout.h"

#include <algorithm>
#include <utility>

#include "core/print/wrap_text.h"
#include "core/text/ascii_text.h"

namespace velmora {
namespace {

// Room inside a table cell, left and right, and above and below its text.
constexpr double kCellPadX = 3;
constexpr double kCellPadY = 2;
// The heading's rule stands this far below the file name; the body begins below the rule.
constexpr double kRuleGap = 4;
constexpr double kBodyGap = 10;
// The footer stands this far below the body.
constexpr double kFooterGap = 8;
// A caption stays with at least this many body lines of what follows it.
constexpr int kLinesKeptWithCaption = 3;

constexpr ChartColour kHeadingRowShade{235, 235, 235};
constexpr ChartColour kRowRule{200, 200, 200};
constexpr ChartColour kRed{255, 0, 0};

// The two bold styles map to themselves, so asking twice does no harm. Title falls to the default
// as well and comes out as Bold.
TextStyle BoldOf(TextStyle style) {
  switch (style) {
    case TextStyle::Small:
    case TextStyle::SmallBold:
      return TextStyle::SmallBold;
    default:
      return TextStyle::Bold;
  }
}

// bottom stays 0, since a text is placed by its top alone.
PageOp Text(double left, double top, double right, std::u16string text, TextStyle style,
            TextAlign align, ChartColour colour = kChartBlack) {
  PageOp op;
  op.kind = PageOp::Kind::Text;
  op.left = left;
  op.top = top;
  op.right = right;
  op.text = std::move(text);
  op.style = style;
  op.align = align;
  op.colour = colour;
  return op;
}

PageOp Shape(PageOp::Kind kind, double left, double top, double right, double bottom,
             ChartColour colour) {
  PageOp op;
  op.kind = kind;
  op.left = left;
  op.top = top;
  op.right = right;
  op.bottom = bottom;
  op.colour = colour;
  return op;
}

}  // namespace

std::u16string PageNumberText(int page, int count) {
  return DecimalText(page) + u" / " + DecimalText(count);
}

// The document is moved in and owned, but `measure` is kept by reference and used again by Page,
// so it must outlive the layout.
PageLayout::PageLayout(PrintDocument document, const TextMeasure& measure)
    : document_(std::move(document)), measure_(measure) {
  const double title = measure_.LineHeight(TextStyle::Title);
  const double small = measure_.LineHeight(TextStyle::Small);
  // These limits mirror what DrawHeading puts on the page and must change with it. With a title
  // line of 20 and a small line of 10, the body starts at 42.52 + 20 + 10 + 4 + 10 = 86.52 and on
  // upright A4 ends at 841.89 - 42.52 - 10 - 8 = 781.37.
  bodyTop_ = kPageMargin + title + small + kRuleGap + kBodyGap;
  bodyBottom_ = document_.size.height - kPageMargin - small - kFooterGap;
  // Reads both limits, so it has to come after them.
  Paginate();
}

void PageLayout::Paginate() {
  // One page exists from the start, so a document without blocks still prints its heading and
  // footer, and pages_.back() is valid below.
  pages_.assign(1, {});
  double y = bodyTop_;
  const double width = document_.size.width - 2 * kPageMargin;
  auto newPage = [&] {
    pages_.emplace_back();
    y = bodyTop_;
  };
  auto place = [&](size_t block, double height) {
    pages_.back().push_back({block, 0, 0, y, height});
    y += height;
  };
  for (size_t b = 0; b < document_.blocks.size(); ++b) {
    const PrintBlock& block = document_.blocks[b];
    if (const auto* gap = std::get_if<GapBlock>(&block)) {
      // A gap leaves no piece, it only moves y. It may carry y past the body's end, which the next
      // block then meets as a lack of room.
      if (y > bodyTop_) y += gap->height;
    } else if (std::holds_alternative<CaptionBlock>(block)) {
      const double height = measure_.LineHeight(TextStyle::Bold) + 2 * kCellPadY;
      const double kept = kLinesKeptWithCaption * measure_.LineHeight(TextStyle::Body);
      // With body and bold lines of 12, a caption asks for 16 + 36 = 52 points but uses up only
      // 16. One already at the top of a page stays, as a new page would offer no more room.
      if (y > bodyTop_ && y + height + kept > bodyBottom_) newPage();
      place(b, height);
    } else if (const auto* chart = std::get_if<ChartBlock>(&block)) {
      const double wanted = width * chart->aspect;
      // The chart shrinks into the room left while that is at least leastHeight, or its wanted
      // height if smaller. A width of 500 at aspect 0.6 wants 300: with 200 points left and a
      // least height of 150 it is drawn 200 high, with 100 left it moves to a new page.
      if (y > bodyTop_ && bodyBottom_ - y < std::min(wanted, chart->leastHeight)) newPage();
      place(b, std::min(wanted, bodyBottom_ - y));
    } else {
      const auto& table = std::get<TableBlock>(block);
      const double heading = HeadingRowHeight(table);
      // The height starts at the heading row's, so every test of room below already counts it.
      Piece piece{b, 0, 0, y, heading};
      // Closes the current piece and opens one on a new page at the given row and line. A piece
      // that holds no rows yet is dropped, so the table's heading is not left alone at the foot of
      // a page.
      auto nextPage = [&](size_t row, size_t line) {
        if (piece.endRow > piece.firstRow) pages_.back().push_back(piece);
        newPage();
        piece = {b, row, row, y, heading, line};
      };
      for (size_t r = 0; r < table.rows.size(); ++r) {
        const TableRow& row = table.rows[r];
        const size_t lines = RowLines(table, row);
        const double height = RowHeight(table, row, lines);
        const bool empty = piece.endRow == piece.firstRow;
        const bool fits = piece.top + piece.height + height <= bodyBottom_;
        // A row stays whole if it fits here or would fit on a page of its own under the heading;
        // in the second case it moves on first. With a body 700 high and a heading of 16, rows up
        // to 684 are not split.
        if (fits || bodyTop_ + heading + height <= bodyBottom_) {
          if (!fits && (!empty || piece.top > bodyTop_)) nextPage(r, 0);
          piece.endRow = r + 1;
          piece.height += height;
          // Clears the count left by the tail of a split row, which would otherwise cut this row
          // short.
          piece.lastLines = kAllLines;
          continue;
        }
        // Taller than a page: as many of its lines as the rest of each page holds.
        const double lineHeight = measure_.LineHeight(RowStyle(table, row));
        for (size_t done = 0; done < lines;) {
          // The room for text leaves out the padding that the next part of the row will need. With
          // 100 points left, 96 remain, which hold 8 lines of 12.
          const double room = bodyBottom_ - piece.top - piece.height - 2 * kCellPadY;
          // A page holds at least one line, however large the print.
          const bool fresh = piece.top == bodyTop_ && piece.endRow == piece.firstRow;
          // The minimum of one line on a fresh page makes `done` grow, so the loop ends even if a
          // line is taller than the body. The inner maximum keeps a negative room from being
          // converted to an unsigned type.
          const size_t fitting = std::max<size_t>(
              fresh ? 1 : 0, static_cast<size_t>(std::max(0.0, room / lineHeight)));
          if (fitting == 0) {
            nextPage(r, done);
            continue;
          }
          if (piece.endRow == piece.firstRow) piece = {b, r, r, piece.top, piece.height, done};
          const size_t taken = std::min(fitting, lines - done);
          piece.endRow = r + 1;
          // Each part has its own padding above and below, so a row split in two takes 4 points
          // more than the same row whole.
          piece.height += RowHeight(table, row, taken);
          piece.lastLines = taken;
          done += taken;
          // Lines left over open the next page at the same row. After the last part the piece
          // stays open, and the following rows can stand below it.
          if (done < lines) nextPage(r, done);
        }
      }
      // Recorded even without rows, so that an empty table still shows its heading row.
      pages_.back().push_back(piece);
      y = piece.top + piece.height;
    }
  }
}

double PageLayout::HeadingRowHeight(const TableBlock& table) const {
  return table.headingRow ? measure_.LineHeight(BoldOf(table.style)) + 2 * kCellPadY : 0;
}

TextStyle PageLayout::RowStyle(const TableBlock& table, const TableRow& row) const {
  return row.bold ? BoldOf(table.style) : table.style;
}

// The cell with the most lines sets the count, which is at least 1 so that a row without text
// keeps a height. Cells beyond the last column are passed over, as in DrawRow.
size_t PageLayout::RowLines(const TableBlock& table, const TableRow& row) const {
  const std::vector<double> edges = ColumnEdges(table);
  const TextStyle style = RowStyle(table, row);
  size_t lines = 1;
  for (size_t k = 0; k < row.cells.size() && k + 1 < edges.size(); ++k) {
    const double width = edges[k + 1] - edges[k] - 2 * kCellPadX;
    lines = std::max(lines, WrapText(row.cells[k], width, style, measure_).size());
  }
  return lines;
}

double PageLayout::RowHeight(const TableBlock& table, const TableRow& row, size_t lines) const {
  return static_cast<double>(lines) * measure_.LineHeight(RowStyle(table, row)) + 2 * kCellPadY;
}

// Gives one edge more than there are columns. On upright A4 the body is 595.28 - 2 * 42.52 =
// 510.24 wide; beside fixed columns of 96 and 60, two columns of width 0 get (510.24 - 156) / 2 =
// 177.12 each.
std::vector<double> PageLayout::ColumnEdges(const TableBlock& table) const {
  double fixed = 0;
  int shared = 0;
  for (const TableColumn& column : table.columns) {
    fixed += column.width;
    if (column.width == 0) ++shared;
  }
  const double body = document_.size.width - 2 * kPageMargin;
  // Fixed columns wider than the body leave the shared ones a width of 0, not a negative one.
  const double share = shared == 0 ? 0 : std::max(0.0, body - fixed) / shared;
  std::vector<double> edges{kPageMargin};
  for (const TableColumn& column : table.columns) {
    edges.push_back(edges.back() + (column.width == 0 ? share : column.width));
  }
  return edges;
}

// `index` must be from 0 to PageCount() - 1.
PageOps PageLayout::Page(int index) const {
  PageOps ops;
  DrawHeading(index, ops);
  const double left = kPageMargin;
  const double right = document_.size.width - kPageMargin;
  for (const Piece& piece : pages_[static_cast<size_t>(index)]) {
    const PrintBlock& block = document_.blocks[piece.block];
    if (const auto* caption = std::get_if<CaptionBlock>(&block)) {
      ops.push_back(Text(left, piece.top + kCellPadY, right, caption->text, TextStyle::Bold,
                         TextAlign::Left));
    } else if (const auto* chart = std::get_if<ChartBlock>(&block)) {
      PageOp op =
          Shape(PageOp::Kind::Chart, left, piece.top, right, piece.top + piece.height, kChartBlack);
      // The chart is made for the height Paginate gave it, which may be less than its aspect asks
      // for. The shared pointer lets the operation be copied without copying the chart.
      op.chart = std::make_shared<const PageChart>(chart->draw(right - left, piece.height));
      ops.push_back(std::move(op));
    } else if (const auto* table = std::get_if<TableBlock>(&block)) {
      DrawTable(*table, piece, ops);
    }
  }
  return ops;
}

void PageLayout::DrawHeading(int index, PageOps& ops) const {
  const PageHeading& heading = document_.heading;
  const double left = kPageMargin;
  const double right = document_.size.width - kPageMargin;
  const double title = measure_.LineHeight(TextStyle::Title);
  const double small = measure_.LineHeight(TextStyle::Small);
  // The day printed stands level with the title's foot.
  ops.push_back(Text(left, kPageMargin, right, heading.title, TextStyle::Title, TextAlign::Left));
  ops.push_back(Text(left, kPageMargin + title - small, right, heading.printedOn, TextStyle::Small,
                     TextAlign::Right));
  ops.push_back(
      Text(left, kPageMargin + title, right, heading.fileName, TextStyle::Small, TextAlign::Left));
  const double rule = kPageMargin + title + small + kRuleGap;
  ops.push_back(Shape(PageOp::Kind::Line, left, rule, right, rule, kChartBlack));
  // The count is final here, because the constructor has already placed every block.
  ops.push_back(Text(left, document_.size.height - kPageMargin - small, right,
                     PageNumberText(index + 1, PageCount()), TextStyle::Small, TextAlign::Centre));
}

void PageLayout::DrawTable(const TableBlock& table, const Piece& piece, PageOps& ops) const {
  const std::vector<double> edges = ColumnEdges(table);
  double top = piece.top;
  if (table.headingRow) {
    TableRow heading;
    for (const TableColumn& column : table.columns) heading.cells.push_back(column.title);
    heading.bold = true;
    top = DrawRow(table, edges, heading, true, top, ops);
  }
  for (size_t r = piece.firstRow; r < piece.endRow; ++r) {
    top = DrawRow(table, edges, table.rows[r], false, top, ops,
                  r == piece.firstRow ? piece.firstLine : 0,
                  r + 1 == piece.endRow ? piece.lastLines : kAllLines);
  }
}

double PageLayout::DrawRow(const TableBlock& table, const std::vector<double>& edges,
                           const TableRow& row, bool heading, double top, PageOps& ops,
                           size_t fromLine, size_t lineCount) const {
  const TextStyle style = RowStyle(table, row);
  const double lineHeight = measure_.LineHeight(style);
  // `fromLine` must be below the row's line count, as the subtraction is unsigned. kAllLines is
  // the largest size_t, so the minimum then gives all that is left.
  const size_t lines = std::min(lineCount, RowLines(table, row) - fromLine);
  const double bottom = top + RowHeight(table, row, lines);
  if (heading) {
    // Goes in before the texts, so that drawing the operations in order leaves the texts on top.
    ops.push_back(
        Shape(PageOp::Kind::FilledBox, edges.front(), top, edges.back(), bottom, kHeadingRowShade));
  }
  for (size_t k = 0; k < row.cells.size() && k + 1 < edges.size(); ++k) {
    const double left = edges[k] + kCellPadX;
    const double right = edges[k + 1] - kCellPadX;
    // A heading stands over its column as the figures below it do.
    const TextAlign align = table.columns[k].align;
    // redCells has 32 bits and a shift by 32 or more is undefined, so cells from 32 on stay black.
    const bool red = k < 32 && (row.redCells >> k & 1) != 0;
    std::vector<std::u16string> wrapped = WrapText(row.cells[k], right - left, style, measure_);
    double lineTop = top + kCellPadY;
    // A cell with fewer lines than its row stops early, and may show nothing in a later part of a
    // split row.
    for (size_t line = fromLine; line < wrapped.size() && line < fromLine + lines; ++line) {
      ops.push_back(Text(left, lineTop, right, std::move(wrapped[line]), style, align,
                         red ? kRed : kChartBlack));
      lineTop += lineHeight;
    }
  }
  ops.push_back(Shape(PageOp::Kind::Line, edges.front(), bottom, edges.back(), bottom,
                      heading ? kChartBlack : kRowRule));
  return bottom;
}

}  // namespace velmora
