/*
 * Holds the rows of a small table in memory and tells the attached views of each change. Callers
 * count items from 1 while rows_ and Qt's indexes count from 0, so the methods taking an item
 * index subtract one. Each row gets a text for every column when it is added, which is why later
 * reads and writes check the column against columnCount() and not against the row's own length.
 */
#include "ui/toolkit/report_list.h"

namespace velmora {

QStringList EveryDigitIn(const QString& pattern) {
  QStringList texts;
  // "##:##" gives ten texts, "00:00", "11:11" and so on up to "99:99".
  for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
    QString text = pattern;
    text.replace(QLatin1Char('#'), QChar(digit));
    texts.append(text);
  }
  return texts;
}

ReportListModel::ReportListModel(std::vector<ReportColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns)) {}

int ReportListModel::AddItem(const QString& text, int index) {
  const int count = Count();
  // With 3 items, index 2 inserts at row 1 and returns 2; index 0, 4 or 9 appends at row 3 and
  // returns 4.
  const int row = (index >= 1 && index <= count) ? index - 1 : count;
  QStringList item;
  item.reserve(columnCount());
  item.append(text);
  for (int column = 1; column < columnCount(); ++column) item.append(QString());
  // Views and selections shift their own indexes between the begin and end calls, so rows_ may
  // change only between them.
  beginInsertRows({}, row, row);
  rows_.insert(rows_.begin() + row, std::move(item));
  endInsertRows();
  return row + 1;
}

void ReportListModel::SetSubItem(int index, int column, const QString& text) {
  // Column 0 is refused too: an item's own text is set by AddItem alone.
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
  // A reset makes views drop their selection and current item along with the rows.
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

int ReportListModel::rowCount(const QModelIndex& parent) const {
  // Cells of a table have no children, so a valid parent has no rows.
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
