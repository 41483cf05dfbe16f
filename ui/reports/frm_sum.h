#pragma once

#include <QDialog>
#include <QString>

#include "ui/toolkit/app_context.h"
#include "ui/toolkit/file_dialog.h"

class QLineEdit;

namespace velmora {

class ReportListModel;
class ReportListView;

// "月集計": the total of every category of one ledger file in an income and an expenditure
// list, with the two totals and their difference; the title names the file. It reads the
// files as they stand on disk. A chosen file that cannot be read empties the window and is
// reported; whatever fails later leaves the boxes showing what they showed.
class frmSum : public QDialog {
 public:
  // Summarises strSaveFilePath at once unless it is empty.
  // A ledger named yyyymm.vlm is summed over its month's period for `closingDay`.
  frmSum(AppContext& context, const QString& strSaveFilePath, int closingDay = 0,
         QWidget* parent = nullptr);

  void Summarize(const QString& path);

 private:
  void ClearBoxes();
  void cmdSelect_Click();

  AppContext& context_;
  int closingDay_;
  FileDialog cdlOpen;
  ReportListModel* incomeItems_;
  ReportListModel* expenditureItems_;
  QLineEdit* txtIncome;
  QLineEdit* txtExpenditure;
  QLineEdit* txtTotal;
  // The file of the last summary, which the print command prints.
  QString shownPath_;
};

}  // namespace velmora
