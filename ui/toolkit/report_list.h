#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <Qt>
#include <vector>

namespace velmora {

// A column of a report list: header text, width in twips and alignment, and the texts of its
// widest shape, such as a date, which the column is never too narrow to show in the view's font:
// a width in twips fits one font's digits and cuts another's.
struct ReportColumn {
  QString header;
  int widthTwips = 1440;
  Qt::Alignment alignment = Qt::AlignLeft;
  QStringList widest = {};
};

// `pattern` with its every '#' made one digit, once for each digit: the widest of them is the
// widest text of that shape in a font whose digits differ in width.
QStringList EveryDigitIn(const QString& pattern);

// The items of a small report list view, addressed like the list view they stand for: items by
// 1-based index in display order, column 0 the item's text and columns 1 to n-1 its sub-items.
// Large lists (the main window's entries) have their own model; this one serves the category
// editor and the summary lists.
class ReportListModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit ReportListModel(std::vector<ReportColumn> columns, QObject* parent = nullptr);

  const std::vector<ReportColumn>& columns() const { return columns_; }

  // Adds an item at the end (index 0) or at the given 1-based index, where the items from
  // there on move down by one; returns the new item's index.
  int AddItem(const QString& text, int index = 0);
  void SetSubItem(int index, int column, const QString& text);
  void RemoveItem(int index);
  void Clear();
  int Count() const;
  QString Text(int index) const;
  QString SubItem(int index, int column) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<ReportColumn> columns_;
  std::vector<QStringList> rows_;
};

}  // namespace velmora
