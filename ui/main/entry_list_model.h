#pragma once

#include <QAbstractTableModel>
#include <string>
#include <vector>

#include "core/document/ledger_document.h"
#include "core/document/ledger_listener.h"
#include "ui/toolkit/report_list.h"

namespace velmora {

// The main list's view of the ledger document's entries, in display order; it holds no copy
// of them and follows each change the document reports.
class EntryListModel : public QAbstractTableModel, public LedgerListener {
  Q_OBJECT
 public:
  EntryListModel(const LedgerDocument& document, QObject* parent = nullptr);

  // The list's columns: date, category code, category name, description, amount.
  static const std::vector<ReportColumn>& Columns();

  void BeginInsert(size_t at) override;
  void EndInsert() override;
  void BeginRemove(size_t at) override;
  void EndRemove() override;
  void BeginReset() override;
  void EndReset() override;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 signals:
  // One entry came into the list or is about to leave it, at the 0-based row; entries that a
  // load or a sort brings in all at once are not told one by one.
  void EntryPutIn(int row);
  void EntryTakingOut(int row);

 private:
  const LedgerDocument& document_;
  int inserting_ = 0;
};

}  // namespace velmora
