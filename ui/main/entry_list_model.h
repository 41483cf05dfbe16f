#pragma once

#include <QAbstractTableModel>
#include <optional>
#include <string>
#include <vector>

#include "core/balance/carry_over.h"
#include "core/balance/running_balance.h"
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

  // The list's columns: date, category code, category name, description, amount, and the
  // money on hand after the entry (残高).
  static const std::vector<ReportColumn>& Columns();

  // The money on hand where the ledger's file begins, from which 残高 runs: 前月繰越, and with
  // a closing day the days its period takes from the month before's file; with the month's
  // corrections, which 残高 counts from their day on. Nothing while it is worked out, when the
  // column stays blank; "—" when a month before could not be summed, its tip naming the file.
  void SetCarriedIn(std::optional<CarryOver> carriedIn,
                    std::vector<BalanceCheckpoint> corrections = {});
  // The categories of the code file, by which 残高 counts each entry as the monthly summary
  // counts its line; none at first.
  void CountBy(const std::vector<ReportCategory>& categories);
  // The amount 残高 runs from; nothing while it is not known.
  std::optional<int64_t> CarriedIn() const {
    return carriedIn_ ? carriedIn_->amount : std::nullopt;
  }
  // Whether what 残高 runs from is still being worked out.
  bool AwaitsCarriedIn() const { return !carriedIn_; }
  // The corrections 残高 counts.
  const std::vector<BalanceCheckpoint>& Corrections() const { return corrections_; }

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
  // What 残高 runs from has come, known or not.
  void CarriedInCame();

 private:
  QVariant BalanceData(size_t row, int role) const;
  void BalancesChangedFrom(int row);

  const LedgerDocument& document_;
  int inserting_ = 0;
  int removing_ = 0;
  // A ledger without a file names no month and takes nothing over.
  std::optional<CarryOver> carriedIn_ = CarryOver{.amount = 0, .unreadableFile = {}};
  std::vector<ReportCategory> categories_;
  std::vector<BalanceCheckpoint> corrections_;
  // Worked out as the rows are shown; a change cuts it back from the entry it touches.
  mutable RunningBalance balance_;
};

}  // namespace velmora
