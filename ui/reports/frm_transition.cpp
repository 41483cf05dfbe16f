#include "ui/reports/frm_transition.h"

#include <QPushButton>
#include <optional>

#include "core/reports/daily_balance.h"
#include "core/reports/trend_chart.h"
#include "ui/print/print_action.h"
#include "ui/reports/chart_replay.h"
#include "ui/reports/report_icon.h"
#include "ui/reports/report_window.h"
#include "ui/toolkit/add_button.h"
#include "ui/toolkit/drawing_surface.h"
#include "ui/toolkit/qt_text.h"

namespace velmora {
namespace {

const QString kCaption = QStringLiteral("推移");

}  // namespace

frmTransition::frmTransition(AppContext& context, QWidget* parent)
    : QDialog(parent), context_(context), cdlOpen(context.prompts, this) {
  SetUpReportWindow(*this, "frmTransition", kCaption, 6495, 4530);
  setWindowIcon(ReportIcon(ReportKind::Trend));

  picDisplay = AddChart(*this, 120, 120, 6255, 3855);

  QPushButton* cmdZoomIn =
      AddButton(this, "cmdZoomIn", QStringLiteral("拡大"), 120, 4080, 615, 375);
  QPushButton* cmdZoomOut =
      AddButton(this, "cmdZoomOut", QStringLiteral("縮小"), 840, 4080, 615, 375);
  QPushButton* cmdSelect =
      AddButton(this, "cmdSelect", QStringLiteral("データの選択"), 3840, 4080, 1335, 375);
  QPushButton* cmdClose =
      AddButton(this, "cmdClose", QStringLiteral("閉じる"), 5280, 4080, 1095, 375);
  cmdClose->setDefault(true);
  connect(cmdZoomIn, &QPushButton::clicked, this, [this] { cmdZoomIn_Click(); });
  connect(cmdZoomOut, &QPushButton::clicked, this, [this] { cmdZoomOut_Click(); });
  connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
  AddPrintAction(*this, context_,
                 [this] { return MonthPrintOf(context_, PrintKind::Trend, strFileName, intZoom); });
}

// Every opening starts like a newly loaded window: a blank surface, and a dialog that has not
// been shown yet. Only strFileName is carried over from earlier openings.
void frmTransition::Open(const QString& strSaveFilePath, int closingDay) {
  closingDay_ = closingDay;
  picDisplay->Cls();
  cdlOpen.fileName.clear();
  intZoom = 10;
  SetZoomScale();
  setWindowTitle(ReportTitle(kCaption, strSaveFilePath, closingDay_));
  if (strSaveFilePath.isEmpty()) return;
  strFileName = strSaveFilePath;
  // The month opens at the smallest zoom that shows its highest and lowest balance; 拡大 and
  // 縮小 go on from there.
  if (const std::optional<DailySums> sums = ReadDailySums(ReportSpan(strFileName, closingDay_))) {
    intZoom = static_cast<int16_t>(FittingTrendZoom(*sums));
    SetZoomScale();
  }
  ShowTransition();
}

void frmTransition::SetZoomScale() { SetChartCorners(*picDisplay, TrendChartCorners(intZoom)); }

std::optional<LineRefusal> frmTransition::DrawTransition() {
  std::optional<LineRefusal> refusal;
  const std::optional<DailySums> sums =
      ReadDailySums(ReportSpan(strFileName, closingDay_), &refusal);
  if (refusal) {
    picDisplay->Cls();
    return refusal;
  }
  if (sums) ReplayChart(TrendChart(*sums, intZoom), *picDisplay);
  return std::nullopt;
}

void frmTransition::ShowTransition() {
  if (const std::optional<LineRefusal> refusal = DrawTransition()) {
    ReportRefusedLine(context_.prompts, this, *refusal);
  }
}

void frmTransition::cmdZoomIn_Click() {
  if (intZoom < 4) return;
  intZoom -= 2;
  SetZoomScale();
  DrawTransition();
}

void frmTransition::cmdZoomOut_Click() {
  if (intZoom > 30) return;
  intZoom += 2;
  SetZoomScale();
  DrawTransition();
}

void frmTransition::cmdSelect_Click() {
  const std::optional<QString> chosen = ChooseLedgerFile(cdlOpen, kFileDialogHideReadOnly);
  if (!chosen) return;
  strFileName = *chosen;
  if (!LedgerFileOpens(strFileName)) {
    picDisplay->Cls();
    setWindowTitle(kCaption);
    ReportUnreadableLedger(context_.prompts, this);
    return;
  }
  setWindowTitle(ReportTitle(kCaption, strFileName, closingDay_));
  ShowTransition();
}

}  // namespace velmora
