#pragma once

#include <QDialog>
#include <QString>
#include <filesystem>
#include <optional>

#include "core/balance/balance_file.h"
#include "core/tasks/background_worker.h"
#include "ui/toolkit/app_context.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace velmora {

class CarryOverChains;

// "残高の設定": the money on hand at the start of a chosen month (基本残高), and "今の残高に
// 合わせる", which keeps the difference between what the user holds today and the balance the
// ledgers give as a correction at today's date, so that no invented entry enters a ledger.
// Both are written to the balance file at once. The balance the ledgers give is computed on
// the window's worker from the months of the open ledger's folder. Lines of the balance file
// that do not read are named in red, and kept as they stand whenever the file is written.
class frmBalance : public QDialog {
 public:
  frmBalance(AppContext& context, const QString& ledgerPath, int closingDay,
             CarryOverChains& carryOvers, QWidget* parent = nullptr);

 private:
  void ShowFileProblems();
  void ComputeToday();
  void cmdSetBase_Click();
  void cmdAdjust_Click();
  // Writes the checkpoint into the balance file; false, and the user told, when it cannot be.
  bool Write(const BalanceCheckpoint& checkpoint);
  void Refuse(const QString& text);

  AppContext& context_;
  std::filesystem::path folder_;  // of the open ledger; empty when none is open
  int closingDay_;
  CarryOverChains& carryOvers_;
  LedgerMonth today_;
  std::optional<int64_t> computed_;  // today's month's balance as the ledgers give it

  QLineEdit* txtMonth;
  QLineEdit* txtBase;
  QPushButton* cmdSetBase;
  QLineEdit* txtNow;
  QPushButton* cmdAdjust;
  QLabel* lblComputed;
  QLabel* lblProblems;  // the balance file's lines that do not read; hidden when none
  QPushButton* cmdClose;
  // Last, so that it stops and joins before the controls it reports to go.
  BackgroundWorker worker_;
};

}  // namespace velmora
