#include "ui/reports/frm_percentage.h"

#include <QPushButton>
#include <optional>
#include <vector>

#include "core/reports/category_shares.h"
#include "ui/reports/report_icon.h"
#include "ui/reports/report_window.h"
#include "ui/toolkit/drawing_surface.h"
#include "ui/toolkit/qt_text.h"

namespace velmora {
namespace {

const QString kCaption = QStringLiteral("構成比");

const QColor kWhite(255, 255, 255);
const QColor kIncomeBar(0, 0, 255);
const QColor kExpenditureBar(255, 0, 0);

}  // namespace

frmPercentage::frmPercentage(AppContext& context, const QString& strSaveFilePath, QWidget* parent)
    : QDialog(parent), context_(context), cdlOpen(context.prompts, this) {
  SetUpReportWindow(*this, "frmPercentage", kCaption, 6840, 4905);
  setWindowIcon(ReportIcon(ReportKind::Shares));

  picDisplay = AddChart(*this, 120, 120, 6615, 4215);

  QPushButton* cmdSelect =
      AddButton(*this, "cmdSelect", QStringLiteral("データの選択"), 4200, 4440, 1335, 375);
  QPushButton* cmdClose =
      AddButton(*this, "cmdClose", QStringLiteral("閉じる"), 5640, 4440, 1095, 375);
  cmdClose->setDefault(true);
  connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);

  picDisplay->SetScaleSize(120, 50);
  picDisplay->SetScale(0, 0, 120, 50);
  if (!strSaveFilePath.isEmpty()) DrawPercentage(strSaveFilePath);
}

// A row is 2 units high at y = 2s; the bar starts at x = 10 and a 100% bar is 100 units long.
void frmPercentage::DrawPercentage(const QString& path) {
  picDisplay->Cls();
  setWindowTitle(ReportTitle(kCaption, path));
  const std::optional<std::vector<CategoryShare>> shares =
      ComputeShares(CategoryCodeFile(context_.facts), ToPath(path));
  if (!shares) return;

  for (const CategoryShare& share : *shares) {
    const double s = share.row;
    const double p = share.percent;
    picDisplay->Line({0, 2 * s}, {0, 2 * s}, kWhite);
    picDisplay->Print(ToQString(share.name));
    // Wipes the part of a long name that reaches into the bar area.
    picDisplay->FilledBox({10, 2 * s}, {110, 2 * s + 2}, kWhite);
    picDisplay->FilledBox({10, 2 * s}, {p + 10, 2 * s + 2},
                          share.income ? kIncomeBar : kExpenditureBar);
    picDisplay->Box({10, 2 * s}, {p + 10, 2 * s + 2});
    picDisplay->Line({p + 11, 3 * s}, {p + 11, 2 * s}, kWhite);
    picDisplay->Print(QString::number(share.percent) + QLatin1Char('%'));
  }
}

void frmPercentage::cmdSelect_Click() {
  const std::optional<QString> chosen = ChooseLedgerFile(cdlOpen, kFileDialogHideReadOnly);
  if (!chosen) return;
  if (LedgerFileOpens(*chosen)) {
    DrawPercentage(*chosen);
    return;
  }
  picDisplay->Cls();
  setWindowTitle(kCaption);
  ReportUnreadableLedger(context_.prompts, this);
}

}  // namespace velmora
