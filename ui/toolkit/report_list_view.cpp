#include "ui/toolkit/report_list_view.h"

#include <QHeaderView>

#include "ui/toolkit/twips.h"

namespace velmora {

namespace {
// Room for the text and a little air above and below it, as a list view row has.
constexpr int kRowPaddingPixels = 4;
}  // namespace

ReportListView::ReportListView(QWidget* parent) : QTableView(parent) {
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
  horizontalHeader()->setStretchLastSection(false);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsMovable(false);
  // By the time clicked() arrives the press has already selected the row.
  connect(this, &QAbstractItemView::clicked, this,
          [this](const QModelIndex& index) { emit ItemClicked(index.row() + 1); });
}

void ReportListView::SetColumnWidths(const std::vector<ReportColumn>& columns) {
  for (size_t column = 0; column < columns.size(); ++column) {
    horizontalHeader()->resizeSection(static_cast<int>(column),
                                      TwipsToPixels(columns[column].widthTwips));
  }
}

int ReportListView::SelectedIndex() const {
  if (!selectionModel()) return 0;
  const QModelIndexList rows = selectionModel()->selectedRows();
  return rows.isEmpty() ? 0 : rows.front().row() + 1;
}

void ReportListView::SelectIndex(int index) {
  if (!model() || !selectionModel()) return;
  if (index < 1 || index > model()->rowCount()) {
    selectionModel()->clearSelection();
    return;
  }
  selectionModel()->setCurrentIndex(
      model()->index(index - 1, 0),
      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

}  // namespace velmora
