/*
 * Serves the ledger's entries to a Qt table view straight from the document and works out the
 * balance column as its cells are asked for. The document brackets each change with a Begin and an
 * End call: Begin cuts the worked-out balances back and opens Qt's row change, End closes it.
 * After a single insertion or removal the balances from the entry before are repainted. New
 * categories, corrections or a new carry-over move no rows, so they only rebuild the balance and
 * announce its column as changed.
 */
#include "ui/main/entry_list_model.h"

#include <QColor>
#include <algorithm>
#include <utility>

#include "core/ledger/shown_field.h"
#include "core/reports/read_problems.h"
#include "core/text/ascii_text.h"
#include "core/text/grouped_amount.h"
#include "ui/toolkit/qt_text.h"

namespace velmora {

namespace {
// The values index Columns(), so both keep the same order. The main window also passes
// kDescription's position to the list view as a bare 3.
enum Column { kDate, kCode, kName, kDescription, kAmount, kBalance, kColumnCount };
}  // namespace

EntryListModel::EntryListModel(const LedgerDocument& document, QObject* parent)
    : QAbstractTableModel(parent), document_(document) {}

const std::vector<ReportColumn>& EntryListModel::Columns() {
  static const std::vector<ReportColumn> columns = {
      {QStringLiteral("日付"), 1000, Qt::AlignLeft, EveryDigitIn(QStringLiteral("####/##/##"))},
      {QStringLiteral("区分コード"), 500, Qt::AlignLeft},
      {QStringLiteral("区分名"), 800, Qt::AlignLeft},
      {QStringLiteral("内訳"), 2400, Qt::AlignLeft},
      {QStringLiteral("金額"), 1200, Qt::AlignRight},
      {QStringLiteral("残高"), 1000, Qt::AlignRight},
  };
  return columns;
}

void EntryListModel::SetCarriedIn(std::optional<CarryOver> carriedIn,
                                  std::vector<BalanceCheckpoint> corrections) {
  carriedIn_ = std::move(carriedIn);
  corrections_ = std::move(corrections);
  // Built from the members, since the parameters have been moved from by now.
  balance_ = RunningBalance(categories_, corrections_);
  BalancesChangedFrom(0);
  // A carry-over whose amount is unknown still counts as come; only an empty one, still being
  // worked out, stays silent.
  if (carriedIn_) emit CarriedInCame();
}

void EntryListModel::CountBy(const std::vector<ReportCategory>& categories) {
  categories_ = categories;
  balance_ = RunningBalance(categories_, corrections_);
  BalancesChangedFrom(0);
}

void EntryListModel::BalancesChangedFrom(int row) {
  // Removing the only entry leaves no rows, and then there is no last index to name.
  if (row < rowCount()) {
    emit dataChanged(index(row, kBalance), index(rowCount() - 1, kBalance));
  }
}

void EntryListModel::BeginInsert(size_t at) {
  balance_.ChangedFrom(at);
  // Kept for EndInsert, which is not told the position.
  inserting_ = static_cast<int>(at);
  beginInsertRows({}, inserting_, inserting_);
}
void EntryListModel::EndInsert() {
  endInsertRows();
  // The entry before may have been the last, which counts every correction of the month.
  BalancesChangedFrom(std::max(inserting_ - 1, 0));
  // Sent once the row exists, because the main window reads the new entry's fields from the ledger
  // at this row.
  emit EntryPutIn(inserting_);
}
void EntryListModel::BeginRemove(size_t at) {
  balance_.ChangedFrom(at);
  removing_ = static_cast<int>(at);
  // Sent while the entry is still in the ledger, because the main window reads its description to
  // forget it.
  emit EntryTakingOut(removing_);
  beginRemoveRows({}, static_cast<int>(at), static_cast<int>(at));
}
void EntryListModel::EndRemove() {
  endRemoveRows();
  // When row 4 of five entries goes, the repaint starts at row 3, which is now the last and so
  // counts every correction.
  BalancesChangedFrom(std::max(removing_ - 1, 0));
}
void EntryListModel::BeginReset() {
  balance_.ChangedFrom(0);
  beginResetModel();
}
// No balance signal is needed here, since a reset makes the views read every cell again.
void EntryListModel::EndReset() { endResetModel(); }

int EntryListModel::rowCount(const QModelIndex& parent) const {
  // A table's cells have no children, so a valid parent has no rows.
  return parent.isValid() ? 0 : static_cast<int>(document_.ledger().size());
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
  const auto row = static_cast<size_t>(index.row());
  // Branches off before the role check below, because this column also answers the colour and
  // tooltip roles.
  if (index.column() == kBalance) return BalanceData(row, role);
  if (role != Qt::DisplayRole) return {};
  const Ledger& ledger = document_.ledger();
  if (index.column() == kName) return ToQString(ledger.Name(row));
  const EntryFieldBytes fields = ledger.FieldBytes(row);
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

// Blank until the carry-over has come; "—" when it is not known, since a figure that leaves a
// month out would be wrong, its tip saying why. Red below zero, as the summary shows it.
QVariant EntryListModel::BalanceData(size_t row, int role) const {
  if (role != Qt::DisplayRole && role != Qt::ForegroundRole && role != Qt::ToolTipRole) return {};
  if (!carriedIn_) return {};
  const std::optional<int64_t> balance =
      balance_.OnHandAfter(carriedIn_->amount, document_.ledger(), row);
  if (role == Qt::ToolTipRole) {
    if (balance) return {};
    // Without a carried-in amount no row has a balance, so that reason is given before one that
    // concerns an entry's amount.
    if (!carriedIn_->amount) return ToQString(UnknownCarryOverText(carriedIn_->unreadableFile));
    return ToQString(UnknownBalanceAfterAmountText());
  }
  if (!balance) return role == Qt::DisplayRole ? QStringLiteral("—") : QVariant();
  // Zero stays in the view's own colour, which an invalid variant leaves in place; -1 is red.
  if (role == Qt::ForegroundRole) return *balance < 0 ? QVariant(QColor(255, 0, 0)) : QVariant();
  return ToQString(GroupedAmount(DecimalText(*balance)));
}

QVariant EntryListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // The range is checked before the cast, which would turn a negative section into a huge index.
  if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount) return {};
  const ReportColumn& column = Columns()[static_cast<size_t>(section)];
  if (role == Qt::DisplayRole) return column.header;
  if (role == Qt::TextAlignmentRole) {
    return QVariant::fromValue(column.alignment | Qt::AlignVCenter);
  }
  return {};
}

}  // namespace velmora
