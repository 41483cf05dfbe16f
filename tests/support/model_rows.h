#pragma once

#include <QAbstractItemModel>
#include <QString>
#include <vector>

namespace velmora::testing {

// One row of a list as the user reads it: each column's text.
using Row = std::vector<QString>;

// Every row of the model, top to bottom: its first `columns` columns, or all of them.
inline std::vector<Row> ModelRows(const QAbstractItemModel& model, int columns = -1) {
  std::vector<Row> rows;
  const int count = columns < 0 ? model.columnCount() : columns;
  for (int r = 0; r < model.rowCount(); ++r) {
    Row row;
    for (int c = 0; c < count; ++c) row.push_back(model.index(r, c).data().toString());
    rows.push_back(row);
  }
  return rows;
}

}  // namespace velmora::testing
