#pragma once

#include <QDialog>
#include <QString>
#include <memory>
#include <optional>

#include "core/tasks/background_worker.h"
#include "ui/reports/period_line.h"
#include "ui/toolkit/app_context.h"
#include "ui/toolkit/file_dialog.h"

class QLabel;
class QLineEdit;

namespace velmora {

struct CarryOver;
class CarryOverChains;
class ReportListView;

// "月集計": the total of every category of one ledger file in an income and an expenditure
// list, with the two totals and their difference; the title names the file. It reads the
// files as they stand on disk. A chosen file that cannot be read empties the window and is
// reported; whatever fails later leaves the boxes showing what they showed.
class frmSum : public QDialog {
 public:
  // Summarises strSaveFilePath at once unless it is empty.
  // A ledger named yyyymm.vlm is summed over its month's period for `closingDay`, which a line
  // above the boxes states unless the day is 末日; with
  // `carryOvers` the row below the boxes shows its 前月繰越 and 次月繰越 once the window's
  // worker has them.
  frmSum(AppContext& context, const QString& strSaveFilePath, int closingDay = 0,
         CarryOverChains* carryOvers = nullptr, QWidget* parent = nullptr);

  void Summarize(const QString& path);

 private:
  void ClearLists();
  void ClearBoxes();
  void ShowCarryOver(const QString& path);
  void SetCarryOverBox(QLineEdit& box, const CarryOver& carried);
  void cmdSelect_Click();

  AppContext& context_;
  int closingDay_;
  CarryOverChains* carryOvers_;
  int generation_ = 0;  // of the latest carry-over asked for
  FileDialog cdlOpen;
  ReportListView* lvIncome;
  ReportListView* lvExpenditure;
  QLineEdit* txtIncome;
  QLineEdit* txtExpenditure;
  QLineEdit* txtTotal;
  // The file of the last summary, which the print command prints.
  QString shownPath_;
  QLineEdit* txtCarriedIn;
  QLineEdit* txtCarriedOut;
  QLabel* lblCarryOverUnknown;  // names the file that could not be summed; hidden until then
  std::optional<PeriodLine> periodLine_;
  // Last, so that it stops and joins before the boxes it reports to go.
  BackgroundWorker carryOverWorker_;
};

}  // namespace velmora
