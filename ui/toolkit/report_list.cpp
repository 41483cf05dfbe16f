/*
 * Keeps the rows of a small table in memory and tells attached views about each change. Callers
 * use 1-based item indexes, while the storage and Qt's model calls use 0-based rows, so the item
 * methods convert at their edge. With sorting on, an insertion picks its place among rows already
 * in order, and only switching sorting on reorders existing rows.
 */
#include "ui/toolkit/report_list.h"

#include <algorithm>
#include <numeric>

namespace velmora {

ReportListModel::ReportListModel(std::vector<ReportColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns)) {}

int ReportListModel::AddItem(const QString& text, int index) {
  const int count = Count();
  // Any index outside 1 to the count, not just 0, means the end.
  int row = (index >= 1 && index <= count) ? index - 1 : count;
  if (sorted_) {
    // Where a stable sort would move an item inserted at `row`: among the items of equal
    // text it keeps its place, past them it stops at their edge.
    auto less = [](const QStringList& item, const QString& key) { return item.front() < key; };
    auto greater = [](const QString& key, const QStringList& item) { return key < item.front(); };
    const int lower =
        static_cast<int>(std::lower_bound(rows_.begin(), rows_.end(), text, less) - rows_.begin());
    const int upper = static_cast<int>(std::upper_bound(rows_.begin(), rows_.end(), text, greater) -
                                       rows_.begin());
    // With texts a, c, c, e, adding "c" gives bounds 1 and 3: a request for index 1 moves from row
    // 0 to row 1, and an append moves from row 4 to row 3. The caller must use the returned index,
    // which may differ from the one asked for.
    row = std::clamp(row, lower, upper);
  }
  QStringList item;
  item.reserve(columnCount());
  item.append(text);
  // Each row gets a string for every column, so that SubItem and data can index it without
  // checking its length.
  for (int column = 1; column < columnCount(); ++column) item.append(QString());
  beginInsertRows({}, row, row);
  rows_.insert(rows_.begin() + row, std::move(item));
  endInsertRows();
  return row + 1;
}

void ReportListModel::SetSubItem(int index, int column, const QString& text) {
  // Column 0 is refused as well: it is the sort key, and changing it here could break the order
  // AddItem's binary searches rely on.
  if (index < 1 || index > Count() || column < 1 || column >= columnCount()) return;
  rows_[index - 1][column] = text;
  const QModelIndex changed = this->index(index - 1, column);
  emit dataChanged(changed, changed, {Qt::DisplayRole});
}

void ReportListModel::RemoveItem(int index) {
  if (index < 1 || index > Count()) return;
  beginRemoveRows({}, index - 1, index - 1);
  rows_.erase(rows_.begin() + (index - 1));
  endRemoveRows();
}

void ReportListModel::Clear() {
  beginResetModel();
  rows_.clear();
  endResetModel();
}

int ReportListModel::Count() const { return static_cast<int>(rows_.size()); }

QString ReportListModel::Text(int index) const {
  if (index < 1 || index > Count()) return {};
  return rows_[index - 1].front();
}

QString ReportListModel::SubItem(int index, int column) const {
  if (index < 1 || index > Count() || column < 1 || column >= columnCount()) return {};
  return rows_[index - 1][column];
}

void ReportListModel::SetSorted(bool sorted) {
  // Switching off leaves the rows in their present order.
  sorted_ = sorted;
  SortIfOn();
}

// Sorts in place and tells the views where each row went, so a selected item stays selected.
void ReportListModel::SortIfOn() {
  if (!sorted_) return;
  // Sorts row numbers rather than rows, so order[newRow] is the old row, and the mapping is still
  // known afterwards.
  std::vector<int> order(rows_.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [this](int a, int b) { return rows_[a].front() < rows_[b].front(); });
  if (std::is_sorted(order.begin(), order.end())) return;

  // Must come before any row moves, since views use this signal to save their state as persistent
  // indexes.
  emit layoutAboutToBeChanged();
  // The inverse of order: {2, 0, 1} becomes {1, 2, 0}, so old row 0 is now row 1.
  std::vector<int> newRowOf(order.size());
  std::vector<QStringList> sortedRows;
  sortedRows.reserve(rows_.size());
  for (size_t newRow = 0; newRow < order.size(); ++newRow) {
    newRowOf[order[newRow]] = static_cast<int>(newRow);
    sortedRows.push_back(std::move(rows_[order[newRow]]));
  }
  rows_ = std::move(sortedRows);
  const QModelIndexList before = persistentIndexList();
  QModelIndexList after;
  after.reserve(before.size());
  for (const QModelIndex& old : before) {
    after.append(index(newRowOf[old.row()], old.column()));
  }
  changePersistentIndexList(before, after);
  emit layoutChanged();
}

int ReportListModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells of a table have no children.
  return parent.isValid() ? 0 : Count();
}

int ReportListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant ReportListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= Count() || index.column() >= columnCount()) return {};
  if (role == Qt::DisplayRole) return rows_[index.row()][index.column()];
  if (role == Qt::TextAlignmentRole) {
    return QVariant::fromValue(columns_[index.column()].alignment | Qt::AlignVCenter);
  }
  return {};
}

QVariant ReportListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
  if (role == Qt::DisplayRole) return columns_[section].header;
  if (role == Qt::TextAlignmentRole) {
    return QVariant::fromValue(columns_[section].alignment | Qt::AlignVCenter);
  }
  return {};
}

}  // namespace velmora
