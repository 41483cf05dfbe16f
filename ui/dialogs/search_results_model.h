#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "core/categories/category_table.h"
#include "core/search/search_results.h"
#include "ui/toolkit/report_list.h"

namespace velmora {

// The search window's list: the hits as they come in, month by month, each row decoded only
// when it is shown, so that a search that finds every entry of ten years stays a list of lines.
class SearchResultsModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  // `table` names the categories in the 区分名 column; it outlives the model.
  SearchResultsModel(const CategoryTable& table, QObject* parent = nullptr);

  // 日付, 区分, 区分名, 内訳, 金額, ファイル.
  static const std::vector<ReportColumn>& Columns();

  void Clear();
  void Append(MonthSearched month);
  const SearchResults& Hits() const { return hits_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const CategoryTable& table_;
  SearchResults hits_;
};

}  // namespace velmora
