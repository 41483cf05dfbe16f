#include "ui/toolkit/report_list_view.h"

#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QToolTip>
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
  // Uses the font at construction; a later font change does not alter the row height here.
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + kRowPaddingPixels);
  // By the time clicked() arrives the press has already selected the row.
  connect(this, &QAbstractItemView::clicked, this,
          [this](const QModelIndex& index) { emit ItemClicked(index.row() + 1); });
}

void ReportListView::SetColumnWidths(const std::vector<ReportColumn>& columns) {
  designWidths_.clear();
  for (const ReportColumn& column : columns) {
    int width = TwipsToPixels(column.widthTwips);
    for (const QString& text : column.widest) width = std::max(width, ItemWidth(text));
    designWidths_.push_back(width);
  }
  widths_ = designWidths_;
  ShowWidths();
}

void ReportListView::SetShrinkableColumn(int column, bool takesSpare) {
  shrinkableColumn_ = column;
  shrinkableTakesSpare_ = takesSpare;
  FitShrinkableColumn();
}

void ReportListView::FitColumnToTexts(int column, const QStringList& texts, int widestTwips) {
  if (column < 0 || column >= static_cast<int>(widths_.size())) return;
  int needed = horizontalHeader()->sectionSizeHint(column);
  for (const QString& text : texts) needed = std::max(needed, ItemWidth(text));
  const auto at = static_cast<size_t>(column);
  widths_[at] = std::max(designWidths_[at], std::min(needed, TwipsToPixels(widestTwips)));
  ShowWidths();
}

// The style's own measure of an item, as its cells are painted: the text laid out in the
// view's font, its width rounded up to whole pixels, and the margins beside it. A font's
// advances fall between pixels; a width rounded to the nearest pixel can be a fraction short,
// and the style then draws the figure cut with an ellipsis.
int ReportListView::ItemWidth(const QString& text) const {
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  option.features |= QStyleOptionViewItem::HasDisplay;
  option.text = text;
  return style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width();
}

bool ReportListView::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::Resize) FitShrinkableColumn();
  if (event->type() == QEvent::ToolTip) {
    // The item's own tip when it has one; else a text cut at its column's edge is shown whole
    // beside the pointer.
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    const QString tip = index.data(Qt::ToolTipRole).toString();
    const QString text = index.data().toString();
    if (index.isValid() && !tip.isEmpty()) {
      QToolTip::showText(help->globalPos(), tip, viewport(), visualRect(index));
    } else if (index.isValid() && ItemWidth(text) > columnWidth(index.column())) {
      QToolTip::showText(help->globalPos(), text, viewport(), visualRect(index));
    } else {
      QToolTip::hideText();
    }
    return true;
  }
  return QTableView::viewportEvent(event);
}

QModelIndex ReportListView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
  if (cursorAction == MoveHome || cursorAction == MoveEnd) modifiers |= Qt::ControlModifier;
  return QTableView::moveCursor(cursorAction, modifiers);
}

void ReportListView::ShowWidths() {
  for (size_t column = 0; column < widths_.size(); ++column) {
    horizontalHeader()->resizeSection(static_cast<int>(column), widths_[column]);
  }
  FitShrinkableColumn();
}

void ReportListView::FitShrinkableColumn() {
  if (shrinkableColumn_ < 0 || shrinkableColumn_ >= static_cast<int>(widths_.size())) return;
  int total = 0;
  for (int width : widths_) total += width;
  const int own = widths_[static_cast<size_t>(shrinkableColumn_)];
  int spare = viewport()->width() - total;
  if (!shrinkableTakesSpare_) spare = std::min(0, spare);
  const int caption = std::min(own, horizontalHeader()->sectionSizeHint(shrinkableColumn_));
  horizontalHeader()->resizeSection(shrinkableColumn_, std::max(caption, own + spare));
}

int ReportListView::SelectedIndex() const {
  // There is no selection model until a model is set.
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
