#include "ui/toolkit/report_list_view.h"

#include <QEvent>
#include <QHeaderView>
#include <algorithm>

#include "ui/toolkit/report_header_view.h"
#include "ui/toolkit/twips.h"

namespace velmora {

namespace {
// Room for the text and a little air above and below it, as a list view row has.
constexpr int kRowPaddingPixels = 4;
}  // namespace

ReportListView::ReportListView(QWidget* parent) : QTableView(parent) {
  setHorizontalHeader(new ReportHeaderView(this));
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setShowGrid(false);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  // Tab leaves the list for the next control instead of walking its cells.
  setTabKeyNavigation(false);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + kRowPaddingPixels);
  // By the time clicked() arrives the press has already selected the row.
  connect(this, &QAbstractItemView::clicked, this,
          [this](const QModelIndex& index) { emit ItemClicked(index.row() + 1); });
}

void ReportListView::SetColumnWidths(const std::vector<ReportColumn>& columns) {
  designWidths_.clear();
  for (size_t column = 0; column < columns.size(); ++column) {
    designWidths_.push_back(TwipsToPixels(columns[column].widthTwips));
    horizontalHeader()->resizeSection(static_cast<int>(column), designWidths_.back());
  }
  FitShrinkableColumn();
}

void ReportListView::SetShrinkableColumn(int column) {
  shrinkableColumn_ = column;
  FitShrinkableColumn();
}

bool ReportListView::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::Resize) FitShrinkableColumn();
  return QTableView::viewportEvent(event);
}

QModelIndex ReportListView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
  if (cursorAction == MoveHome || cursorAction == MoveEnd) modifiers |= Qt::ControlModifier;
  return QTableView::moveCursor(cursorAction, modifiers);
}

void ReportListView::FitShrinkableColumn() {
  if (shrinkableColumn_ < 0 || shrinkableColumn_ >= static_cast<int>(designWidths_.size())) return;
  int total = 0;
  for (int width : designWidths_) total += width;
  const int design = designWidths_[static_cast<size_t>(shrinkableColumn_)];
  const int overflow = std::max(0, total - viewport()->width());
  horizontalHeader()->resizeSection(shrinkableColumn_, std::max(design / 3, design - overflow));
}

int ReportListView::SelectedIndex() const {
  if (!selectionModel()) return 0;
  const QModelIndexList rows = selectionModel()->selectedRows();
  return rows.isEmpty() ? 0 : rows.front().row() + 1;
}

void ReportListView::SelectIndex(int index) {
  if (!model() || !selectionModel()) return;
  if (index < 1 || index > model()->rowCount()) {
    selectionModel()->clear();
    return;
  }
  selectionModel()->setCurrentIndex(
      model()->index(index - 1, 0),
      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ReportListView::setSelectionModel(QItemSelectionModel* selectionModel) {
  QTableView::setSelectionModel(selectionModel);
  // A replaced selection model still follows the model, but no longer the view.
  connect(selectionModel, &QItemSelectionModel::selectionChanged, this, [this, selectionModel] {
    if (selectionModel == this->selectionModel()) emit SelectedItemChanged(SelectedIndex());
  });
}

}  // namespace velmora
