/*
 * Draws a ledger's running balance day by day, at a zoom the user can step, starting from zero or
 * from the money carried over. The window is built once, and Open resets it for each use. Each
 * drawing reads the file again and combines it with intZoom and StartBalance. The carry-over is
 * worked out on a worker and comes back as a queued call, which generation_ lets through only if
 * nothing newer has replaced the request.
 */
#include "ui/reports/frm_transition.h"

#include <QCheckBox>
#include <QPushButton>
#include <optional>

#include "core/balance/carry_over_chains.h"
#include "core/program/program_files.h"
#include "core/reports/daily_balance.h"
#include "core/reports/read_problems.h"
#include "core/reports/trend_chart.h"
#include "ui/print/print_action.h"
#include "ui/reports/chart_replay.h"
#include "ui/reports/period_line.h"
#include "ui/reports/report_icon.h"
#include "ui/reports/report_window.h"
#include "ui/toolkit/add_button.h"
#include "ui/toolkit/add_control.h"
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
      AddButton(this, "cmdZoomIn", QStringLiteral("拡大(&I)"), 120, 4080, 720, 375);
  QPushButton* cmdZoomOut =
      AddButton(this, "cmdZoomOut", QStringLiteral("縮小(&O)"), 945, 4080, 720, 375);
  QPushButton* cmdSelect =
      AddButton(this, "cmdSelect", QStringLiteral("データの選択(&S)..."), 3480, 4080, 1695, 375);
  QPushButton* cmdClose =
      AddButton(this, "cmdClose", QStringLiteral("閉じる(&C)"), 5280, 4080, 1095, 375);
  cmdClose->setDefault(true);
  connect(cmdZoomIn, &QPushButton::clicked, this, [this] { cmdZoomIn_Click(); });
  connect(cmdZoomOut, &QPushButton::clicked, this, [this] { cmdZoomOut_Click(); });
  connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
  // File, zoom and starting balance are taken when the command runs, so the print follows the
  // chart's present state.
  AddPrintAction(*this, context_, [this] {
    return MonthPrintOf(context_, PrintKind::Trend, strFileName, closingDay_,
                        {intZoom, StartBalance()});
  });
  chkCarryOver = AddControl<QCheckBox>(this, "chkCarryOver", 1770, 4140, 1710, 255,
                                       QStringLiteral("繰越から表示(&K)"));
  // Bound to clicked, not toggled: clicked comes only from the user, so the setChecked calls in
  // Open and AskCarryOver do not run the handler.
  connect(chkCarryOver, &QCheckBox::clicked, this, [this] { chkCarryOver_Click(); });
  periodLine_.emplace(*this);
}

// Every opening starts like a newly loaded window: a blank surface, and a dialog that has not
// been shown yet. Only strFileName is carried over from earlier openings.
void frmTransition::Open(const QString& strSaveFilePath, int closingDay,
                         CarryOverChains* carryOvers) {
  closingDay_ = closingDay;
  periodLine_->Fit(closingDay_);
  carryOvers_ = carryOvers;
  carriedIn_.reset();
  // Makes an answer still on its way from an earlier opening out of date, so it cannot set
  // carriedIn_ for this ledger.
  ++generation_;
  chkCarryOver->setChecked(false);
  chkCarryOver->setToolTip(QString());
  picDisplay->Cls();
  cdlOpen.fileName.clear();
  intZoom = 10;
  zoomOutLimit_ = kLargestTrendZoom;
  SetZoomScale();
  setWindowTitle(ReportTitle(kCaption, strSaveFilePath, closingDay_));
  periodLine_->Show(strSaveFilePath);
  if (strSaveFilePath.isEmpty()) return;
  strFileName = strSaveFilePath;
  // The month opens at the smallest zoom that shows its highest and lowest balance; 拡大 and
  // 縮小 go on from there.
  FitZoom();
  ShowTransition();
}

// Only sets the zoom and the scale; the caller draws afterwards. When the file gives no sums, the
// zoom stays as it was.
void frmTransition::FitZoom() {
  if (const std::optional<DailySums> sums = ReadDailySums(ReportSpan(strFileName, closingDay_))) {
    intZoom = static_cast<int16_t>(FittingTrendZoom(*sums, StartBalance()));
    SetZoomScale();
  }
}

// Zero also while the box is ticked but the worker has not answered yet, so the chart can be drawn
// meanwhile. With 50000 in carriedIn_, a ticked box gives 50000 and an unticked one 0, and the
// amount is kept for the next tick.
int64_t frmTransition::StartBalance() const {
  return chkCarryOver->isChecked() && carriedIn_ ? *carriedIn_ : 0;
}

void frmTransition::chkCarryOver_Click() {
  // The first tick for a ledger leaves the chart alone until the worker answers. Later ticks find
  // carriedIn_ filled and redraw at once, with the zoom fitted again because the new start moves
  // the whole curve.
  if (chkCarryOver->isChecked() && !carriedIn_) {
    AskCarryOver();
    return;
  }
  FitZoom();
  DrawTransition();
}

// A ledger that names no month has none; a month before that cannot be summed leaves the box
// off, and its tip names the file.
void frmTransition::AskCarryOver() {
  const int generation = ++generation_;
  const std::filesystem::path ledger = ToPath(strFileName);
  const std::optional<LedgerMonth> month = LedgerMonth::FromFileName(ledger);
  if (!carryOvers_ || !month) {
    chkCarryOver->setChecked(false);
    return;
  }
  const std::optional<BalanceFile> balances = ReadBalanceFile(context_.facts.Files().BalanceFile());
  const std::shared_ptr<CarryOverChain> chain =
      carryOvers_->For(CategoryCodeFile(context_.facts), ledger.parent_path(), closingDay_);
  const std::vector<BalanceCheckpoint> checkpoints =
      balances ? balances->checkpoints : std::vector<BalanceCheckpoint>{};
  // Everything the job needs is captured by value, and the shared pointer keeps the chain alive
  // while it runs. The window itself is used only to post the result.
  worker_.Start([this, generation, chain, checkpoints, month](std::stop_token stop) {
    const std::optional<CarryOver> carried = chain->Before(*month, checkpoints, stop);
    if (!carried) return;
    // Widgets may be touched only on the GUI thread, so the result is queued there. With the
    // window as context object, Qt drops the call if the window is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this, generation, carried] {
          // If this was request 4 and another file was chosen since, generation_ is at least 5 and
          // the answer is dropped.
          if (generation != generation_) return;
          if (!carried->amount) {
            chkCarryOver->setChecked(false);
            chkCarryOver->setToolTip(ToQString(UnknownCarryOverText(carried->unreadableFile)));
            return;
          }
          // Must be stored before the two calls below, which both read it through StartBalance.
          carriedIn_ = carried->amount;
          FitZoom();
          DrawTransition();
        },
        Qt::QueuedConnection);
  });
}

// Has to follow every change of intZoom and precede the drawing, or a chart made for the new zoom
// would be replayed on the old corners.
void frmTransition::SetZoomScale() { SetChartCorners(*picDisplay, TrendChartCorners(intZoom)); }

// Hands a refused line back instead of reporting it, so zoom steps and the carry-over box redraw
// without a message; ShowTransition is the variant that reports.
std::optional<LineRefusal> frmTransition::DrawTransition() {
  std::optional<LineRefusal> refusal;
  const std::optional<DailySums> sums =
      ReadDailySums(ReportSpan(strFileName, closingDay_), &refusal);
  if (refusal) {
    picDisplay->Cls();
    return refusal;
  }
  if (sums) {
    // Taken anew at each drawing, because the fitting zoom, and with it the limit, depends on the
    // starting balance.
    zoomOutLimit_ = TrendZoomOutLimit(FittingTrendZoom(*sums, StartBalance()));
    ReplayChart(TrendChart(*sums, intZoom, StartBalance()), *picDisplay);
  }
  return std::nullopt;
}

void frmTransition::ShowTransition() {
  if (const std::optional<LineRefusal> refusal = DrawTransition()) {
    ReportRefusedLine(context_.prompts, this, *refusal);
  }
}

void frmTransition::cmdZoomIn_Click() {
  // A smaller intZoom is closer in, and each step is 2: from 10, 拡大 gives 8 and 縮小 gives 12. At
  // the limit a click does nothing.
  if (intZoom <= kSmallestTrendZoom) return;
  intZoom = static_cast<int16_t>(intZoom - 2);
  SetZoomScale();
  DrawTransition();
}

void frmTransition::cmdZoomOut_Click() {
  if (intZoom >= zoomOutLimit_) return;
  intZoom = static_cast<int16_t>(intZoom + 2);
  SetZoomScale();
  DrawTransition();
}

void frmTransition::cmdSelect_Click() {
  const std::optional<QString> chosen = ChooseLedgerFile(cdlOpen, kFileDialogHideReadOnly);
  if (!chosen) return;
  strFileName = *chosen;
  // The amount belonged to the previous ledger, and raising the count discards any answer still
  // pending for it.
  carriedIn_.reset();
  ++generation_;
  if (!LedgerFileOpens(strFileName)) {
    picDisplay->Cls();
    setWindowTitle(kCaption);
    periodLine_->Show(QString());
    ReportUnreadableLedger(context_.prompts, this);
    return;
  }
  setWindowTitle(ReportTitle(kCaption, strFileName, closingDay_));
  periodLine_->Show(strFileName);
  ShowTransition();
  // The chart just drawn starts from zero, as carriedIn_ is empty; it is drawn again from the
  // carry-over once the worker has it.
  if (chkCarryOver->isChecked()) AskCarryOver();
}

}  // namespace velmora
