#pragma once

#include <QDialog>
#include <QString>
#include <filesystem>

#include "ui/toolkit/app_context.h"
#include "ui/toolkit/file_dialog.h"

class QLabel;
class QTableWidget;

namespace velmora {

// "予算と実績": for one ledger file, each budgeted expenditure category with its budget, what
// the month spent, what remains and the share used as a bar, red from 100 %, and the totals.
class frmBudgetReport : public QDialog {
 public:
  // Shows strSaveFilePath at once unless it is empty.
  // A ledger named yyyymm.vlm is compared over its month's period for `closingDay`, which the
  // title and the line above the table state unless the day is 末日.
  frmBudgetReport(AppContext& context, const QString& strSaveFilePath,
                  std::filesystem::path budgetFile, int closingDay = 0, QWidget* parent = nullptr);

  void ShowLedger(const QString& path);

 private:
  void cmdSelect_Click();

  AppContext& context_;
  int closingDay_;
  std::filesystem::path budgetFile_;
  FileDialog cdlOpen;

  QLabel* lblFile;
  QTableWidget* grdBudget;
  QLabel* lblProblems;
  // The file last shown, which the print command prints.
  QString shownPath_;
};

}  // namespace velmora
