#pragma once

#include <QFont>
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
  // At least as wide as the drop-down showing the longest category name of the table, so
  // that a column fitted to its cells never cuts or wraps the category chosen in it.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  const CategoryTable& table_;
  ImportRowsModel& model_;
  // The drop-down's width for the font it was measured in: a column asks for every row.
  mutable QFont measuredFont_;
  mutable int editorWidth_ = -1;
};

}  // namespace velmora
