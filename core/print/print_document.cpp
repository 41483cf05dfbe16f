/*
 * Marks one of a row's first 32 cells red when its text begins with a minus sign.
 */
#include "core/print/print_document.h"

namespace velmora {

void MarkNegativeFigure(TableRow& row, size_t k) {
  if (k < row.cells.size() && k < 32 && !row.cells[k].empty() && row.cells[k][0] == u'-') {
    row.redCells |= uint32_t{1} << k;
  }
}

}  // namespace velmora
