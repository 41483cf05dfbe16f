/*
 * Supplies the editor and the width of the category cell. Each item of the drop-down shows a
 * category's name and carries its code as data, and it is the code that links the editing steps:
 * createEditor offers the choices, setEditorData selects the row's present code, and setModelData
 * hands a different one to the import model. The table and the model are held by reference and
 * must outlive the delegate.
 */
#include "ui/dialogs/category_delegate.h"

#include <QComboBox>
#include <algorithm>

#include "ui/dialogs/import_rows_model.h"
#include "ui/toolkit/qt_text.h"

namespace velmora {

CategoryDelegate::CategoryDelegate(const CategoryTable& table, ImportRowsModel& model,
                                   QObject* parent)
    : QStyledItemDelegate(parent), table_(table), model_(model) {}

QWidget* CategoryDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex& index) const {
  auto* editor = new QComboBox(parent);
  editor->setObjectName(QStringLiteral("cmbRowCategory"));
  // The view's row is used directly as an index into the model's rows, so no sorting or filtering
  // proxy may sit between them.
  const bool income = model_.rows()[static_cast<size_t>(index.row())].entry.income;
  for (const Category& category : table_.categories) {
    // A code starting with 0 marks income: "012" is offered for an income row and skipped for an
    // expenditure row, "101" the other way round.
    if ((category.code[0] == u'0') != income) continue;
    editor->addItem(ToQString(category.name), ToQString(category.code));
  }
  return editor;
}

void CategoryDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* box = static_cast<QComboBox*>(editor);
  // A code not among the items gives -1, which leaves the box without a choice; setModelData then
  // writes nothing.
  box->setCurrentIndex(box->findData(index.data(Qt::UserRole)));
}

void CategoryDelegate::setModelData(QWidget* editor, QAbstractItemModel*,
                                    const QModelIndex& index) const {
  const auto* box = static_cast<QComboBox*>(editor);
  if (box->currentIndex() < 0) return;
  const std::u16string code = ToU16String(box->currentData().toString());
  // Leaving the editor with the same code is not passed on as a choice.
  if (code != ToU16String(index.data(Qt::UserRole).toString())) {
    model_.ChooseCategory(index.row(), code);
  }
}

QSize CategoryDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
  // The width is measured on first use and again when the font changes. Categories of both kinds
  // are included, so one width serves every row.
  if (editorWidth_ < 0 || measuredFont_ != option.font) {
    // The drop-down measures itself, arrow and frame included, in the style it is shown in.
    QComboBox probe;
    probe.setFont(option.font);
    for (const Category& category : table_.categories) probe.addItem(ToQString(category.name));
    measuredFont_ = option.font;
    editorWidth_ = probe.sizeHint().width();
  }
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  size.setWidth(std::max(size.width(), editorWidth_));
  return size;
}

}  // namespace velmora
