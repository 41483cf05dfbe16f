/*
 * Backs a table view with two parallel vectors, the import rows and their target names, joined by
 * row number. SetRows replaces both at once; afterwards data() turns a row into text, tint, tick
 * or tooltip whenever the view asks. Changes come in through setData for ticks and descriptions,
 * and through ChangeDefaults and ChooseCategory for categories. Each of these emits dataChanged
 * over full rows, because one change can alter several cells. The verdict NeedsEdit ties the parts
 * together: it blocks the tick, colours the text and is lifted by storable text.
 */
#include "ui/dialogs/import_rows_model.h"

#include <QBrush>
#include <QColor>
#include <algorithm>

#include "core/import/ledger_text.h"
#include "core/import/statement_date.h"
#include "core/text/ascii_text.h"
#include "core/text/grouped_amount.h"
#include "ui/toolkit/qt_text.h"

namespace velmora {

namespace {

// A light yellow for text the import changed, a light red for text it cannot store.
const QColor kReplacedText(255, 246, 200);
const QColor kUnstorableText(255, 215, 215);

}  // namespace

ImportRowsModel::ImportRowsModel(const CategoryTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {}

// Both vectors must have the same length: targets_ is read with the row numbers of rows_, without
// a check of its own.
void ImportRowsModel::SetRows(std::vector<ImportRow> rows, std::vector<QString> targets) {
  // The reset encloses both moves, so a view never sees new rows beside old targets.
  beginResetModel();
  rows_ = std::move(rows);
  targets_ = std::move(targets);
  endResetModel();
}

void ImportRowsModel::ChangeDefaults(const DefaultCodes& defaults) {
  for (ImportRow& row : rows_) {
    // None counts as a default too: it marks a row whose default was empty. If defaults.out is
    // empty, an expense row becomes None here, and a later call with a code for expenses still
    // reaches it and makes it Default again.
    if (row.source != CategorySource::Default && row.source != CategorySource::None) continue;
    row.code = row.entry.income ? defaults.in : defaults.out;
    row.source = row.code.empty() ? CategorySource::None : CategorySource::Default;
  }
  // Without rows, rowCount() - 1 would be -1 and give no valid index to report.
  if (!rows_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, kColumns - 1));
}

// `row` must be a valid row number. The source becomes Chosen even for an empty code, so that
// ChangeDefaults leaves the user's decision alone from then on.
void ImportRowsModel::ChooseCategory(int row, const std::u16string& code) {
  ImportRow& chosen = rows_[static_cast<size_t>(row)];
  chosen.code = code;
  chosen.source = CategorySource::Chosen;
  emit dataChanged(index(row, 0), index(row, kColumns - 1));
}

std::vector<int> ImportRowsModel::WidestRows(int column) const {
  if (rows_.empty()) return {};
  // The first row of each distinct text, told by `same`.
  const auto firstOfEach = [this](auto same) {
    // Each row is compared only with the first rows found so far, so the cost is rows times
    // distinct texts, which suits columns with few different values. Codes 3, 3, 5, 3 give rows 0
    // and 2.
    std::vector<int> first;
    for (size_t row = 0; row < rows_.size(); ++row) {
      if (std::none_of(first.begin(), first.end(),
                       [&](int earlier) { return same(static_cast<size_t>(earlier), row); })) {
        first.push_back(static_cast<int>(row));
      }
    }
    return first;
  };
  switch (column) {
    case kAmount: {
      // Digits are alike in width: the largest amount and the least, with its sign.
      const auto [least, largest] = std::minmax_element(
          rows_.begin(), rows_.end(),
          [](const ImportRow& a, const ImportRow& b) { return a.entry.amount < b.entry.amount; });
      // Iterators become row numbers by their distance from the start. Amounts 500, -12000, 3000
      // give rows 1 and 2; a single row gives 0 twice.
      return {static_cast<int>(least - rows_.begin()), static_cast<int>(largest - rows_.begin())};
    }
    case kCategory:
      // Compares codes rather than names, which spares a table lookup for each comparison.
      return firstOfEach([this](size_t a, size_t b) { return rows_[a].code == rows_[b].code; });
    case kTarget:
      return firstOfEach([this](size_t a, size_t b) { return targets_[a] == targets_[b]; });
    case kText:
    case kReason:
      // Free text, as wide as the statement made it.
      return {};
    default:
      return {0};
  }
}

int ImportRowsModel::rowCount(const QModelIndex& parent) const {
  // A table has no child rows, so a valid parent, which is a cell, has none.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ImportRowsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumns;
}

QString ImportRowsModel::CategoryName(const std::u16string& code) const {
  // A code that the table lacks is shown as itself, so the user still sees what the row holds.
  const std::optional<size_t> found = table_.Find(code);
  return found ? ToQString(table_.categories[*found].name) : ToQString(code);
}

QVariant ImportRowsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const ImportRow& row = rows_[static_cast<size_t>(index.row())];
  const int column = index.column();
  if (role == Qt::CheckStateRole && column == kTick) {
    return row.ticked ? Qt::Checked : Qt::Unchecked;
  }
  if (role == Qt::TextAlignmentRole && column == kAmount) {
    return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  }
  if (role == Qt::BackgroundRole && column == kText) {
    // Tested before textReplaced, since a text can be both replaced and still unstorable; the red
    // tint then wins. The tooltip below keeps the same order.
    if (row.verdict == RowVerdict::NeedsEdit) return QBrush(kUnstorableText);
    if (row.textReplaced) return QBrush(kReplacedText);
    return {};
  }
  if (role == Qt::ToolTipRole && column == kText) {
    if (row.verdict == RowVerdict::NeedsEdit) {
      return QStringLiteral("台帳に保存できない文字があります。内訳を直してください。");
    }
    if (row.textReplaced) return QStringLiteral("明細の文字を近い文字に置き換えました。");
    return {};
  }
  // The bare code, for callers that need the value; the display role gives the category's name
  // instead.
  if (role == Qt::UserRole && column == kCategory) return ToQString(row.code);
  // The edit role shares the display texts, so an editor opens with the description as it is
  // shown.
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  switch (column) {
    case kDate:
      return ToQString(StoredDate(row.entry.date));
    case kText:
      return ToQString(row.text);
    case kAmount:
      return ToQString(GroupedAmount(DecimalText(row.entry.amount)));
    case kCategory:
      return row.code.empty() ? QString() : CategoryName(row.code);
    case kTarget:
      return targets_[static_cast<size_t>(index.row())];
    case kReason:
      return ToQString(ReasonText(row));
    default:
      return {};
  }
}

bool ImportRowsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid()) return false;
  ImportRow& row = rows_[static_cast<size_t>(index.row())];
  if (index.column() == kTick && role == Qt::CheckStateRole) {
    // Keeps a row with unstorable text unticked even if a caller sets the tick directly; flags()
    // also withholds the check box.
    if (row.verdict == RowVerdict::NeedsEdit) return false;
    row.ticked = value.toInt() == Qt::Checked;
  } else if (index.column() == kText && role == Qt::EditRole) {
    // The converted text is kept, not the typed one, so the cell may show other characters than
    // were entered.
    const LedgerText text = ToLedgerText(ToU16String(value.toString()));
    row.text = text.text;
    row.textReplaced = text.replaced;
    if (!text.storable) {
      row.verdict = RowVerdict::NeedsEdit;
      row.ticked = false;
    } else if (row.verdict == RowVerdict::NeedsEdit) {
      // Only a row that was held back for its text is released and ticked. Under any other
      // verdict, a storable edit leaves both verdict and tick as they were.
      row.verdict = RowVerdict::New;
      row.ticked = true;
    }
  } else {
    return false;
  }
  // `this->` is needed because the parameter `index` hides the member function. The full row is
  // reported, as a new text can also change the tick, the tint and the reason.
  emit dataChanged(this->index(index.row(), 0), this->index(index.row(), kColumns - 1));
  return true;
}

Qt::ItemFlags ImportRowsModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  const ImportRow& row = rows_[static_cast<size_t>(index.row())];
  if (index.column() == kTick && row.verdict != RowVerdict::NeedsEdit) {
    flags |= Qt::ItemIsUserCheckable;
  }
  // The category is marked editable so that a view opens an editor there, but setData refuses that
  // column; a choice has to arrive through ChooseCategory.
  if (index.column() == kText || index.column() == kCategory) flags |= Qt::ItemIsEditable;
  return flags;
}

QVariant ImportRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case kTick:
      return QStringLiteral("取り込む");
    case kDate:
      return QStringLiteral("日付");
    case kText:
      return QStringLiteral("内訳");
    case kAmount:
      return QStringLiteral("金額");
    case kCategory:
      return QStringLiteral("区分");
    case kTarget:
      return QStringLiteral("取り込み先");
    case kReason:
      return QStringLiteral("理由");
    default:
      return {};
  }
}

}  // namespace velmora
