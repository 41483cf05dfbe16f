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
  // A part of a block on a page: rows firstRow to endRow of a table, or the whole of any
  // other block, with its top and height in points.
  struct Piece {
    size_t block = 0;
    size_t firstRow = 0;
    size_t endRow = 0;
    double top = 0;
    double height = 0;
  };

  void Paginate();
  double RowHeight(const TableBlock& table, const TableRow& row) const;
  double HeadingRowHeight(const TableBlock& table) const;
  std::vector<double> ColumnEdges(const TableBlock& table) const;
  void DrawHeading(int index, PageOps& ops) const;
  void DrawTable(const TableBlock& table, const Piece& piece, PageOps& ops) const;
  double DrawRow(const TableBlock& table, const std::vector<double>& edges, const TableRow& row,
                 bool heading, double top, PageOps& ops) const;

  PrintDocument document_;
  const TextMeasure& measure_;
  double bodyTop_ = 0;
  double bodyBottom_ = 0;
  std::vector<std::vector<Piece>> pages_;
};

// The footer's page number: "1 / 3".
std::u16string PageNumberText(int page, int count);

}  // namespace velmora
