#pragma once

#include <QDialog>
#include <QString>
#include <optional>
#include <vector>

#include "core/reports/category_shares.h"
#include "ui/reports/period_line.h"
#include "ui/toolkit/app_context.h"
#include "ui/toolkit/file_dialog.h"

namespace velmora {

class DrawingSurface;

// "構成比": every category's share of its kind's total in one ledger file, as a blue income
// or red expenditure bar with its percentage; the title names the file. A drawing that fails
// leaves the surface cleared; a chosen file that cannot be read is also reported.
class frmPercentage : public QDialog {
 public:
  // Charts strSaveFilePath at once unless it is empty.
  // A ledger named yyyymm.vlm is drawn over its month's period for `closingDay`, which a line
  // above the chart states unless the day is 末日.
  frmPercentage(AppContext& context, const QString& strSaveFilePath, int closingDay = 0,
                QWidget* parent = nullptr);

  void DrawPercentage(const QString& path);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void DrawShares();
  void cmdSelect_Click();

  AppContext& context_;
  int closingDay_;
  FileDialog cdlOpen;
  DrawingSurface* picDisplay;
  // The shares drawn, none when nothing could be; drawn again at each size.
  std::vector<CategoryShare> shares_;
  // The file last drawn, which the print command prints.
  QString shownPath_;
  std::optional<PeriodLine> periodLine_;
};

}  // namespace velmora
