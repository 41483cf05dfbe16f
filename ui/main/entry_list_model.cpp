#include "ui/main/entry_list_model.h"

#include "core/ledger/entry_order.h"
#include "core/ledger/shown_field.h"
#include "core/text/grouped_amount.h"
#include "ui/toolkit/qt_text.h"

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

void EntryListModel::SetLedger(Ledger ledger) {
  beginResetModel();
  ledger_ = std::move(ledger);
  inDateOrder_.reset();
  endResetModel();
}

void EntryListModel::Clear() { SetLedger({}); }

void EntryListModel::Insert(std::string_view line, std::u16string_view name, int index) {
  const size_t wanted = static_cast<size_t>(index - 1);
  if (!inDateOrder_) inDateOrder_ = IsInDateOrder(ledger_);
  if (!*inDateOrder_) {
    beginResetModel();
    ledger_.Insert(wanted, line, name);
    SortByDate(ledger_);
    inDateOrder_ = true;
    endResetModel();
    return;
  }
  const size_t at = DatedPosition(ledger_, CutEntryLine(line, FindEntryCommas(line)).date, wanted);
  const int row = static_cast<int>(at);
  beginInsertRows({}, row, row);
  ledger_.Insert(at, line, name);
  endInsertRows();
}

void EntryListModel::InsertAll(const std::vector<NewEntry>& entries) {
  for (const NewEntry& entry : entries) Insert(entry.line, entry.name, Count() + 1);
}

void EntryListModel::Remove(int index) {
  beginRemoveRows({}, index - 1, index - 1);
  ledger_.Remove(static_cast<size_t>(index - 1));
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
  const auto row = static_cast<size_t>(index.row());
  if (index.column() == kName) return ToQString(ledger_.Name(row));
  const EntryFieldBytes fields = ledger_.FieldBytes(row);
  switch (index.column()) {
    case kDate:
      return ToQString(ShownField(fields.date));
    case kCode:
      return ToQString(ShownField(fields.code));
    case kDescription:
      return ToQString(ShownField(fields.description));
    case kAmount:
      // Shown grouped; the ledger keeps the amount as it was typed.
      return ToQString(GroupedAmount(ShownField(fields.amount)));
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
