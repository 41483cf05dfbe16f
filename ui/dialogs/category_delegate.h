#pragma once

#include <QStyledItemDelegate>

#include "core/categories/category_table.h"

namespace velmora {

class ImportRowsModel;

// The 区分 cell of an import row edited with a drop-down of the categories of its kind:
// income categories for money in, expenditure categories for money out.
class CategoryDelegate : public QStyledItemDelegate {
 public:
  CategoryDelegate(const CategoryTable& table, ImportRowsModel& model, QObject* parent);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;

 private:
  const CategoryTable& table_;
  ImportRowsModel& model_;
};

}  // namespace velmora
