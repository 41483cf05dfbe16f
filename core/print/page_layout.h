#pragma once

#include <cstddef>
#include <vector>

#include "core/print/page_ops.h"
#include "core/print/print_document.h"
#include "core/print/text_measure.h"

namespace velmora {

// The pages of a document: where each page breaks is settled at once, and a page's drawing is
// made only when it is asked for, so that printing holds one page's drawing at a time however
// long the document is. Every page has the heading (title and file name at the left, the day
// printed at the right, a rule below) and the footer "1 / 3".
class PageLayout {
 public:
  PageLayout(PrintDocument document, const TextMeasure& measure);

  int PageCount() const { return static_cast<int>(pages_.size()); }
  PageSize Size() const { return document_.size; }
  // The drawing of page `index`, 0-based.
  PageOps Page(int index) const;

 private:
  static constexpr size_t kAllLines = static_cast<size_t>(-1);

  // A part of a block on a page: rows firstRow to endRow of a table, or the whole of any
  // other block, with its top and height in points. A row too tall for any page runs on over
  // pages: the first row of a piece may begin at its line firstLine, and the last show only
  // lastLines of its lines from where it begins.
  struct Piece {
    size_t block = 0;
    size_t firstRow = 0;
    size_t endRow = 0;
    double top = 0;
    double height = 0;
    size_t firstLine = 0;
    size_t lastLines = kAllLines;
  };

  void Paginate();
  size_t RowLines(const TableBlock& table, const TableRow& row) const;
  double RowHeight(const TableBlock& table, const TableRow& row, size_t lines) const;
  double HeadingRowHeight(const TableBlock& table) const;
  std::vector<double> ColumnEdges(const TableBlock& table) const;
  void DrawHeading(int index, PageOps& ops) const;
  void DrawTable(const TableBlock& table, const Piece& piece, PageOps& ops) const;
  // Lines fromLine to fromLine + lineCount of the row (kAllLines: to its end).
  double DrawRow(const TableBlock& table, const std::vector<double>& edges, const TableRow& row,
                 bool heading, double top, PageOps& ops, size_t fromLine = 0,
                 size_t lineCount = kAllLines) const;
  TextStyle RowStyle(const TableBlock& table, const TableRow& row) const;

  PrintDocument document_;
  const TextMeasure& measure_;
  double bodyTop_ = 0;
  double bodyBottom_ = 0;
  std::vector<std::vector<Piece>> pages_;
};

// The footer's page number: "1 / 3".
std::u16string PageNumberText(int page, int count);

}  // namespace velmora
