#pragma once

#include <QStringList>
#include <QTableView>
#include <vector>

#include "ui/toolkit/report_list.h"

namespace velmora {

// A list view in report mode over any table model: whole-row selection, one selected item,
// column widths in twips, a tooltip with the whole text of an item cut short, and the 1-based index
// of the selected item. The header texts and alignments come from the model. It stays responsive
// with a million rows: a table view with rows of one fixed height takes an insertion without laying
// out every row again, which a tree view does.
class ReportListView : public QTableView {
  Q_OBJECT
 public:
  explicit ReportListView(QWidget* parent = nullptr);

  // Call after setModel(), once the columns exist. A column is as wide as its twips, or as its
  // widest texts need when they need more.
  void SetColumnWidths(const std::vector<ReportColumn>& columns);

  // When the columns are wider than the list's inside (a vertical scroll bar takes room), this
  // column gives up the difference, down to the width its caption needs, so that the columns
  // after it stay whole: a right-aligned amount cut at the edge would show the wrong number, and
  // the columns fitted to their texts can leave less room than their twips did. With
  // `takesSpare` it also takes the width the inside has beyond the columns, so that a widened
  // list shows more of it.
  void SetShrinkableColumn(int column, bool takesSpare = false);

  // The column is made as wide as its caption and the widest of `texts` need, up to
  // `widestTwips`, and never narrower than SetColumnWidths made it; the others keep theirs.
  void FitColumnToTexts(int column, const QStringList& texts, int widestTwips);

  // 1-based index of the selected item, 0 when none is selected.
  int SelectedIndex() const;
  // 0 leaves no item selected and none current, so that removing a row selects no neighbour.
  void SelectIndex(int index);

  void setSelectionModel(QItemSelectionModel* selectionModel) override;

 protected:
  bool viewportEvent(QEvent* event) override;
  // Home and End go to the first and the last item, as in a list, not to a row's end cells.
  QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

 signals:
  // The user clicked an item; it is the selected item now.
  void ItemClicked(int index);
  // Another item is selected, or none (0), whatever selected it: the mouse, a key, the
  // program.
  void SelectedItemChanged(int index);

 private:
  // The width an item's cell needs to show `text` whole.
  int ItemWidth(const QString& text) const;
  void ShowWidths();
  void FitShrinkableColumn();

  std::vector<int> widths_;        // pixels: as SetColumnWidths set them, or fitted to their texts
  std::vector<int> designWidths_;  // pixels, as SetColumnWidths set them
  int shrinkableColumn_ = -1;
  bool shrinkableTakesSpare_ = false;
};

}  // namespace velmora
