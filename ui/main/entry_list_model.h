#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "core/ledger/entry.h"
#include "ui/toolkit/report_list.h"

namespace velmora {

// The ledger while the program runs: the only copy of the entries, shown by the main list.
// Entries are addressed by their 1-based position in display order. A loaded ledger is shown
// in the order of its file's lines, so that saving it again writes the same bytes; the first
// entry put in sorts it by date, and from then on the list stays in date order.
class EntryListModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit EntryListModel(QObject* parent = nullptr);

  // The list's columns: date, category code, category name, description, amount.
  static const std::vector<ReportColumn>& Columns();

  void SetEntries(std::vector<Entry> entries);
  void Clear();
  int Count() const { return static_cast<int>(entries_.size()); }
  const Entry& At(int index) const { return entries_[static_cast<size_t>(index - 1)]; }
  const std::vector<Entry>& entries() const { return entries_; }

  // Puts the entry in at `index` (Count() + 1 appends) and sorts the list by date; entries of
  // equal dates keep their order.
  void Insert(Entry entry, int index);
  void Remove(int index);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<Entry> entries_;
  // Known to be in date order, so that an insertion needs only a binary search.
  bool inDateOrder_ = true;
};

}  // namespace velmora
