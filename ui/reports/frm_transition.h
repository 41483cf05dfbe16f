#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <optional>

#include "core/reports/line_refusal.h"
#include "core/reports/trend_chart.h"
#include "core/tasks/background_worker.h"
#include "ui/reports/period_line.h"
#include "ui/toolkit/app_context.h"
#include "ui/toolkit/file_dialog.h"

class QCheckBox;

namespace velmora {

class CarryOverChains;
class DrawingSurface;

// "推移": the running balance of one ledger file day by day as bars on a labelled amount
// axis, with zoom; the title names the file. One window serves the whole run: each opening
// starts from a blank surface and zoom 10, or with a ledger at the smallest zoom that shows its
// month whole, while the file last charted is remembered. A chosen file that cannot be read
// blanks the chart and is reported.
class frmTransition : public QDialog {
 public:
  explicit frmTransition(AppContext& context, QWidget* parent = nullptr);

  // The opening before each showing: charts strSaveFilePath when it is not empty.
  // A ledger named yyyymm.vlm is drawn over its month's period for `closingDay`, which a line
  // above the chart states unless the day is 末日; with
  // `carryOvers`, "繰越から表示" starts its bars from the month's 前月繰越.
  void Open(const QString& strSaveFilePath, int closingDay = 0,
            CarryOverChains* carryOvers = nullptr);
  // Reads strFileName and, only when all of it reads, redraws the chart in the current scale;
  // a line that does not read blanks the chart and is given back.
  std::optional<LineRefusal> DrawTransition();

  int16_t intZoom = 10;  // even, 2 to zoomOutLimit_: the amount axis spans 28000 * intZoom
  QString strFileName;
  int closingDay_ = 0;

 private:
  void SetZoomScale();
  // DrawTransition, and the user told of the line it could not take.
  void ShowTransition();
  void cmdZoomIn_Click();
  void cmdZoomOut_Click();
  void cmdSelect_Click();
  void chkCarryOver_Click();
  // The month's 前月繰越, asked of the window's worker; the chart is drawn again when it comes.
  void AskCarryOver();
  // The zoom that shows the month whole from where its bars start.
  void FitZoom();
  int64_t StartBalance() const;

  AppContext& context_;
  FileDialog cdlOpen;
  DrawingSurface* picDisplay;
  QCheckBox* chkCarryOver;
  std::optional<PeriodLine> periodLine_;
  CarryOverChains* carryOvers_ = nullptr;
  std::optional<int64_t> carriedIn_;  // of strFileName's month, once known
  // 縮小's limit for the month last drawn from where its bars start (TrendZoomOutLimit).
  int zoomOutLimit_ = kLargestTrendZoom;
  int generation_ = 0;  // of the latest 前月繰越 asked for
  // Last, so that it stops and joins before the controls it reports to go.
  BackgroundWorker worker_;
};

}  // namespace velmora
