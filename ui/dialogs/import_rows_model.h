#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <vector>

#include "core/categories/category_table.h"
#include "core/import/import_categories.h"
#include "core/import/import_row.h"

namespace velmora {

// The rows of the import window: a statement's entries with a tick, their editable
// description and category, the ledger each goes to and why it is unticked. A model, so
// that a statement of ten thousand rows builds only the rows in view.
class ImportRowsModel : public QAbstractTableModel {
 public:
  enum Column { kTick, kDate, kText, kAmount, kCategory, kTarget, kReason, kColumns };

  ImportRowsModel(const CategoryTable& table, QObject* parent = nullptr);

  // `targets` names each row's ledger ("202611.vlm").
  void SetRows(std::vector<ImportRow> rows, std::vector<QString> targets);
  const std::vector<ImportRow>& rows() const { return rows_; }
  // The rows whose category was the default take the new defaults; the others keep theirs,
  // chosen by the user or found by rule or history.
  void ChangeDefaults(const DefaultCodes& defaults);
  // The category of the row at `row` chosen by the user.
  void ChooseCategory(int row, const std::u16string& code);
  // The rows among whose cells of `column` is the widest of all rows: every date has one form,
  // an amount's width grows with its digits and sign, and a category's or ledger's name is
  // one of a few. The window measures these instead of thousands of rows.
  std::vector<int> WidestRows(int column) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QString CategoryName(const std::u16string& code) const;

  const CategoryTable& table_;
  std::vector<ImportRow> rows_;
  std::vector<QString> targets_;
};

}  // namespace velmora
