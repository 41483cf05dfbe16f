#include "ui/main/entry_list_model.h"

#include "core/ledger/entry_order.h"
#include "ui/main/qt_text.h"

namespace velmora {

namespace {
enum Column { kDate, kCode, kName, kDescription, kAmount, kColumnCount };
}  // namespace

EntryListModel::EntryListModel(QObject* parent) : QAbstractTableModel(parent) {}

const std::vector<ReportColumn>& EntryListModel::Columns() {
  static const std::vector<ReportColumn> columns = {
      {QStringLiteral("日付"), 1000, Qt::AlignLeft},
      {QStringLiteral("区分コード"), 500, Qt::AlignLeft},
      {QStringLiteral("区分名"), 800, Qt::AlignLeft},
      {QStringLiteral("内訳"), 2400, Qt::AlignLeft},
      {QStringLiteral("金額"), 1200, Qt::AlignRight},
  };
  return columns;
}

void EntryListModel::SetEntries(std::vector<Entry> entries) {
  beginResetModel();
  entries_ = std::move(entries);
  inDateOrder_ = IsInDateOrder(entries_);
  endResetModel();
}

void EntryListModel::Clear() { SetEntries({}); }

void EntryListModel::Insert(Entry entry, int index) {
  const size_t wanted = static_cast<size_t>(index - 1);
  if (!inDateOrder_) {
    beginResetModel();
    entries_.insert(entries_.begin() + static_cast<ptrdiff_t>(wanted), std::move(entry));
    SortByDate(entries_);
    inDateOrder_ = true;
    endResetModel();
    return;
  }
  const size_t at = DatedPosition(entries_, entry.date(), wanted);
  const int row = static_cast<int>(at);
  beginInsertRows({}, row, row);
  entries_.insert(entries_.begin() + static_cast<ptrdiff_t>(at), std::move(entry));
  endInsertRows();
}

void EntryListModel::Remove(int index) {
  beginRemoveRows({}, index - 1, index - 1);
  entries_.erase(entries_.begin() + (index - 1));
  endRemoveRows();
}

int EntryListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : Count();
}

int EntryListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QVariant EntryListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::TextAlignmentRole) {
    return QVariant::fromValue(Columns()[static_cast<size_t>(index.column())].alignment |
                               Qt::AlignVCenter);
  }
  if (role != Qt::DisplayRole) return {};
  const Entry& entry = entries_[static_cast<size_t>(index.row())];
  switch (index.column()) {
    case kDate:
      return ToQString(entry.date());
    case kCode:
      return ToQString(entry.code());
    case kName:
      return ToQString(entry.name());
    case kDescription:
      return ToQString(entry.description());
    case kAmount:
      return ToQString(entry.amount());
    default:
      return {};
  }
}

QVariant EntryListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount) return {};
  const ReportColumn& column = Columns()[static_cast<size_t>(section)];
  if (role == Qt::DisplayRole) return column.header;
  if (role == Qt::TextAlignmentRole) {
    return QVariant::fromValue(column.alignment | Qt::AlignVCenter);
  }
  return {};
}

}  // namespace velmora
