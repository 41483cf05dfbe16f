#pragma once

#include <QAbstractTableModel>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ledger/ledger.h"
#include "ui/toolkit/report_list.h"

namespace velmora {

// An entry to put into the list: the line it is stored as and its category name.
struct NewEntry {
  std::string line;
  std::u16string name;
};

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

  void SetLedger(Ledger ledger);
  void Clear();
  int Count() const { return static_cast<int>(ledger_.size()); }
  const Ledger& ledger() const { return ledger_; }

  // Puts the entry stored as `line`, with its category name, in at `index` (Count() + 1
  // appends) and sorts the list by date; entries of equal dates keep their order.
  void Insert(std::string_view line, std::u16string_view name, int index);
  void Remove(int index);
  // Puts the entries in as one change, each where Insert would put it at the end.
  void InsertAll(const std::vector<NewEntry>& entries);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  Ledger ledger_;
  // Whether the entries are in date order, so that an insertion needs only a binary search;
  // asked at the first insertion, not at every load, so that a load never waits for it.
  std::optional<bool> inDateOrder_ = true;
};

}  // namespace velmora
