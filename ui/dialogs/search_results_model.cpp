/*
 * Presents search hits as a read-only table that grows while a search runs. Append adds one
 * month's hits at the end, Clear empties the list, and both tell the view through the model's
 * begin and end calls. The hits stay raw ledger lines: data() cuts the line into fields again for
 * each cell it is asked to show, and nothing decoded is cached. Columns() supplies headers and
 * alignment to the cells and the header alike.
 */
#include "ui/dialogs/search_results_model.h"

#include "core/encoding/cp932.h"
#include "core/ledger/ledger_line.h"
#include "core/ledger/shown_field.h"
#include "core/text/grouped_amount.h"
#include "ui/toolkit/qt_text.h"

namespace velmora {

namespace {

// These values index Columns(), so both must keep the same order.
enum Column { kDate, kCode, kName, kDescription, kAmount, kFile };

}  // namespace

SearchResultsModel::SearchResultsModel(const CategoryTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {}

const std::vector<ReportColumn>& SearchResultsModel::Columns() {
  // Built on the first call and shared from then on, which is why callers can hold the reference.
  static const std::vector<ReportColumn> columns = {
      {QStringLiteral("日付"), 1000, Qt::AlignLeft, EveryDigitIn(QStringLiteral("####/##/##"))},
      {QStringLiteral("区分"), 500},
      {QStringLiteral("区分名"), 1000},
      {QStringLiteral("内訳"), 2800},
      {QStringLiteral("金額"), 1100, Qt::AlignRight},
      {QStringLiteral("ファイル"), 1100, Qt::AlignLeft, EveryDigitIn(QStringLiteral("######.vlm"))},
  };
  return columns;
}

void SearchResultsModel::Clear() {
  beginResetModel();
  hits_.Clear();
  endResetModel();
}

void SearchResultsModel::Append(MonthSearched month) {
  // An empty month would announce a range whose last row lies before its first, which
  // beginInsertRows does not allow.
  if (month.hits.empty()) return;
  const int first = static_cast<int>(hits_.size());
  // The range is inclusive and must be announced before the hits are added: with 5 hits held and 3
  // arriving, it is rows 5 to 7. The count is also taken before `month` is moved from.
  beginInsertRows({}, first, first + static_cast<int>(month.hits.size()) - 1);
  hits_.Append(std::move(month));
  endInsertRows();
}

int SearchResultsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(hits_.size());
}

int SearchResultsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(Columns().size());
}

QVariant SearchResultsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::TextAlignmentRole) {
    return QVariant::fromValue(Columns()[static_cast<size_t>(index.column())].alignment |
                               Qt::AlignVCenter);
  }
  if (role != Qt::DisplayRole) return {};
  const auto row = static_cast<size_t>(index.row());
  const std::string_view line = hits_.Line(row);
  // `fields` is cut from `line`, which is read from hits_ afresh on every call.
  const EntryFieldBytes fields = CutEntryLine(line, FindEntryCommas(line));
  switch (index.column()) {
    case kDate:
      return ToQString(ShownField(fields.date));
    case kCode:
      return ToQString(ShownField(fields.code));
    case kName: {
      // The raw bytes are decoded and brought into code field form before the lookup. An unknown
      // code leaves the name blank, while the code column still shows it.
      const std::optional<size_t> category = table_.Find(ToCodeField(DecodeCp932(fields.code)));
      return category ? ToQString(table_.categories[*category].name) : QString();
    }
    case kDescription:
      return ToQString(ShownField(fields.description));
    case kAmount:
      return ToQString(GroupedAmount(ShownField(fields.amount)));
    case kFile:
      // The name comes from the month the hit was found in; the line itself is not consulted.
      return QString::fromStdString(hits_.Month(row).FileName());
  }
  return {};
}

QVariant SearchResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  const ReportColumn& column = Columns()[static_cast<size_t>(section)];
  if (role == Qt::DisplayRole) return column.header;
  // Uses the column's own alignment, so a header stands over its cells, such as the right-aligned
  // amounts.
  if (role == Qt::TextAlignmentRole)
    return QVariant::fromValue(column.alignment | Qt::AlignVCenter);
  return {};
}

}  // namespace velmora
