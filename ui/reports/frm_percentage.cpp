/*
 * Charts how the categories of one ledger file share their totals. Reading and drawing are kept
 * apart: DrawPercentage computes the shares once and keeps them in shares_, and DrawShares lays
 * out whatever is held there, so a resize draws again without reading the file. An empty shares_
 * means a blank surface. A file picked by the user is first tested for opening, and one that fails
 * resets the window before the message.
 */
#include "ui/reports/frm_percentage.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <optional>
#include <vector>

#include "core/reports/category_shares.h"
#include "core/reports/shares_chart.h"
#include "ui/print/print_action.h"
#include "ui/reports/chart_replay.h"
#include "ui/reports/period_line.h"
#include "ui/reports/report_icon.h"
#include "ui/reports/report_window.h"
#include "ui/toolkit/add_button.h"
#include "ui/toolkit/drawing_surface.h"
#include "ui/toolkit/qt_text.h"
#include "ui/toolkit/window_growth.h"

namespace velmora {
namespace {

const QString kCaption = QStringLiteral("構成比");

}  // namespace

frmPercentage::frmPercentage(AppContext& context, const QString& strSaveFilePath, int closingDay,
                             QWidget* parent)
    : QDialog(parent), context_(context), closingDay_(closingDay), cdlOpen(context.prompts, this) {
  SetUpReportWindow(*this, "frmPercentage", kCaption, 6840, 4905);
  setWindowIcon(ReportIcon(ReportKind::Shares));

  picDisplay = AddChart(*this, 120, 120, 6615, 4215);

  QPushButton* cmdSelect =
      AddButton(this, "cmdSelect", QStringLiteral("データの選択(&S)..."), 3720, 4440, 1695, 375);
  QPushButton* cmdClose =
      AddButton(this, "cmdClose", QStringLiteral("閉じる(&C)"), 5520, 4440, 1215, 375);
  cmdClose->setDefault(true);
  connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);

  periodLine_.emplace(*this);
  periodLine_->Fit(closingDay_);
  new WindowGrowth(*this, {{&periodLine_->label(), 0, 0, 1},
                           {picDisplay, 0, 0, 1, 1},
                           {cmdSelect, 1, 1},
                           {cmdClose, 1, 1}});

  AddPrintAction(*this, context_, [this] {
    return MonthPrintOf(context_, PrintKind::Shares, shownPath_, closingDay_);
  });

  // Has to precede the first drawing, since DrawShares converts pixels to chart units by these
  // same corners.
  SetChartCorners(*picDisplay, kSharesChartCorners);
  if (!strSaveFilePath.isEmpty()) DrawPercentage(strSaveFilePath);
}

void frmPercentage::DrawPercentage(const QString& path) {
  picDisplay->Cls();
  setWindowTitle(ReportTitle(kCaption, path, closingDay_));
  periodLine_->Show(path);
  shownPath_ = path;
  std::optional<LineRefusal> refusal;
  const std::optional<std::vector<CategoryShare>> shares =
      ComputeShares(CategoryCodeFile(context_.facts), ReportSpan(path, closingDay_), &refusal);
  // A failed computation empties the list too; otherwise the next resize would bring back the
  // previous file's bars under the new title.
  shares_ = shares.value_or(std::vector<CategoryShare>{});
  DrawShares();
  if (refusal) ReportRefusedLine(context_.prompts, this, *refusal);
}

// The names and figures keep their size while the chart grows, so the room they take is
// measured again at each size.
void frmPercentage::DrawShares() {
  picDisplay->Cls();
  if (shares_.empty()) return;
  const QFontMetricsF metrics(picDisplay->font());
  // Text is measured in pixels but the chart is laid out in its own units. If the corners span
  // 1000 units over 500 pixels, a pixel is 2 units and a name 40 pixels wide takes 80.
  const double unitsPerPixel =
      (kSharesChartCorners.right - kSharesChartCorners.left) / picDisplay->width();
  SharesTextWidths widths;
  // The two maxima are independent: the widest name and the widest percentage may come from
  // different categories.
  for (const CategoryShare& share : shares_) {
    widths.name = std::max(widths.name, metrics.horizontalAdvance(ToQString(share.name)));
    widths.percent = std::max(widths.percent,
                              metrics.horizontalAdvance(QStringLiteral("%1%").arg(share.percent)));
  }
  widths.name *= unitsPerPixel;
  widths.percent *= unitsPerPixel;
  ReplayChart(SharesChart(shares_, widths), *picDisplay);
}

void frmPercentage::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  DrawShares();
}

void frmPercentage::cmdSelect_Click() {
  const std::optional<QString> chosen = ChooseLedgerFile(cdlOpen, kFileDialogHideReadOnly);
  if (!chosen) return;
  if (LedgerFileOpens(*chosen)) {
    DrawPercentage(*chosen);
    return;
  }
  // Clears every trace of the earlier file: shares_ so that a resize does not redraw it, and
  // shownPath_ so that the print command does not print it.
  shares_.clear();
  picDisplay->Cls();
  setWindowTitle(kCaption);
  periodLine_->Show(QString());
  shownPath_.clear();
  ReportUnreadableLedger(context_.prompts, this);
}

}  // namespace velmora
