#pragma once

#include <QDialog>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/budgets/budget_file.h"
#include "core/reports/budget_report.h"
#include "core/settings/preferences.h"
#include "ui/toolkit/app_context.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace velmora {

// "予算の編集": a monthly budget for each expenditure category of the code file, written to
// the budget file on OK. An empty amount is no budget; other amounts are checked as the main
// window checks its input, and refused with its message unless the preferences ask for no
// input error messages. Budgets of codes that are in no category stay in the file.
class frmBudgetEdit : public QDialog {
 public:
  frmBudgetEdit(AppContext& context, std::filesystem::path budgetFile,
                const Preferences& preferences, QWidget* parent = nullptr);

 private:
  void cmdOK_Click();

  AppContext& context_;
  std::filesystem::path budgetFile_;
  bool nonMsg_;
  std::optional<BudgetFile> old_;
  std::vector<ExpenditureCategory> categories_;  // one per code, the rows of grdBudget

  QTableWidget* grdBudget;
  QLabel* lblProblems;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
};

}  // namespace velmora
