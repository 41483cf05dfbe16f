#include "ui/reports/frm_transition.h"

#include <QPushButton>
#include <optional>
#include <vector>

#include "core/reports/daily_balance.h"
#include "ui/reports/report_icon.h"
#include "ui/reports/report_window.h"
#include "ui/toolkit/drawing_surface.h"
#include "ui/toolkit/qt_text.h"

namespace velmora {
namespace {

const QString kCaption = QStringLiteral("推移");

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kNegativeBar(200, 100, 100);
const QColor kBar(150, 150, 150);

QString ChartLabel(int64_t value) { return ToQString(FormatChartLabel(value)); }

}  // namespace

frmTransition::frmTransition(AppContext& context, QWidget* parent)
    : QDialog(parent), context_(context), cdlOpen(context.prompts, this) {
  SetUpReportWindow(*this, "frmTransition", kCaption, 6495, 4530);
  setWindowIcon(ReportIcon(ReportKind::Trend));

  picDisplay = AddChart(*this, 120, 120, 6255, 3855);

  QPushButton* cmdZoomIn =
      AddButton(*this, "cmdZoomIn", QStringLiteral("拡大"), 120, 4080, 615, 375);
  QPushButton* cmdZoomOut =
      AddButton(*this, "cmdZoomOut", QStringLiteral("縮小"), 840, 4080, 615, 375);
  QPushButton* cmdSelect =
      AddButton(*this, "cmdSelect", QStringLiteral("データの選択"), 3840, 4080, 1335, 375);
  QPushButton* cmdClose =
      AddButton(*this, "cmdClose", QStringLiteral("閉じる"), 5280, 4080, 1095, 375);
  cmdClose->setDefault(true);
  connect(cmdZoomIn, &QPushButton::clicked, this, [this] { cmdZoomIn_Click(); });
  connect(cmdZoomOut, &QPushButton::clicked, this, [this] { cmdZoomOut_Click(); });
  connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
}

// Every opening starts like a newly loaded window: a blank surface, and a dialog that has not
// been shown yet. Only strFileName is carried over from earlier openings.
void frmTransition::Open(const QString& strSaveFilePath) {
  picDisplay->Cls();
  cdlOpen.fileName.clear();
  intZoom = 10;
  SetZoomScale();
  setWindowTitle(ReportTitle(kCaption, strSaveFilePath));
  if (strSaveFilePath.isEmpty()) return;
  strFileName = strSaveFilePath;
  DrawTransition();
}

void frmTransition::SetZoomScale() {
  picDisplay->SetScale(-8, 20000.0 * intZoom, 66, -8000.0 * intZoom);
}

void frmTransition::DrawTransition() {
  const std::optional<DailySums> sums = ReadDailySums(ToPath(strFileName));
  if (!sums) return;

  const double top = 20000.0 * intZoom;
  const double bottom = -8000.0 * intZoom;
  const double step = top / 10;
  picDisplay->Cls();

  for (double y = bottom; y <= top; y += step) {
    picDisplay->Line({1, y}, {2, y}, kBlack);
    picDisplay->Point({-8, y}, kWhite);
    picDisplay->Print(ChartLabel(static_cast<int64_t>(y)));
  }

  picDisplay->Line({2, 0}, {62, 0}, kBlack);
  picDisplay->Line({2, top}, {2, bottom}, kBlack);

  const std::vector<int32_t> balances = RunningBalances(*sums);
  for (size_t index = 0; index < balances.size(); ++index) {
    const double day = static_cast<double>(index + 1);
    const double balance = balances[index];
    picDisplay->FilledBox({2 * day, balance}, {2 * day + 2, 0}, balance < 0 ? kNegativeBar : kBar);
    // The outline ends at the bar's left edge on the zero line, where the day label hangs.
    picDisplay->Box({2 * day + 2, balance}, {2 * day, 0});
    picDisplay->Print(ChartLabel(static_cast<int64_t>(index + 1)));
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
  setWindowTitle(ReportTitle(kCaption, strFileName));
  DrawTransition();
}

}  // namespace velmora
