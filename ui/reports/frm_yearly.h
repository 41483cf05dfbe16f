#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/folder/month_period.h"
#include "core/reports/yearly_summary.h"
#include "core/tasks/background_worker.h"
#include "ui/toolkit/app_context.h"
#include "ui/toolkit/file_dialog.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace velmora {

class CarryOverChains;
class DrawingSurface;

// "年間集計": the monthly summaries of the twelve ledger files of one year side by side, with
// the year's totals, the monthly budget and a chart of the months. The files are read by the
// window's worker, so the window stays responsive, and whatever could not be read is named in
// the window.
class frmYearly : public QDialog {
 public:
  // Shows the year and folder of strSaveFilePath when it names a yyyymm.vlm file, else
  // today's year and that file's folder (no folder without a current ledger). Its months close
  // on `closingDay`, which a line above the table then states; with `carryOvers` the year
  // shows each month's 前月繰越 and 月末残高 once the household keeps a balance file or a
  // closing day.
  frmYearly(AppContext& context, const QString& strSaveFilePath, std::filesystem::path budgetFile,
            int closingDay = kClosingMonthEnd, CarryOverChains* carryOvers = nullptr,
            QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ReadYear();
  void ShowProgress(int generation, int monthsDone);
  void ShowYear(int generation, const std::shared_ptr<const YearlySummary>& summary);
  void ReadBudgets();
  void FillTable();
  int FitColumns();
  void Widen(int lacking);
  void DrawChart();
  void NameProblems();

  void cmdFolder_Click();
  void cmdCsv_Click();

  AppContext& context_;
  std::filesystem::path budgetFile_;
  int closingDay_;
  CarryOverChains* carryOvers_;
  QString folder_;
  FileDialog cdlFolder;
  FileDialog cdlSave;

  YearlySummary summary_;
  std::optional<int64_t> monthlyBudget_;
  std::vector<std::u16string> budgetProblems_;
  // Each reading has its number; what an earlier one reports after a later began is dropped.
  int generation_ = 0;
  bool reading_ = false;

  QSpinBox* txtYear;
  QPushButton* cmdPrevYear;
  QPushButton* cmdNextYear;
  QPushButton* cmdFolder;
  QLabel* lblFolder;
  QLabel* lblPeriod;  // the closing day's months; hidden for 末日
  QTableWidget* grdYear;
  QLabel* lblProblems;
  DrawingSurface* picDisplay;
  QLabel* lblStatus;
  QProgressBar* prgReading;
  QPushButton* cmdCsv;
  QPushButton* cmdClose;
  // Last, so that its reading is stopped and joined before anything it reports to goes.
  BackgroundWorker reader_;
};

}  // namespace velmora
