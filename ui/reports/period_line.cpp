#include "ui/reports/period_line.h"

#include <QDialog>
#include <QLabel>

#include "core/folder/month_period.h"
#include "ui/reports/report_window.h"
#include "ui/toolkit/add_control.h"
#include "ui/toolkit/twips.h"

namespace velmora {
namespace {

// One row of the twips layouts, as the rows of 集計 are apart.
constexpr int kRowTwips = 360;
constexpr int kMarginTwips = 120;

}  // namespace

PeriodLine::PeriodLine(QDialog& window)
    : window_(window),
      label_(AddControl<QLabel>(&window, "lblPeriod", kMarginTwips, kMarginTwips,
                                PixelsToTwips(window.width()) - 2 * kMarginTwips, 255)) {
  label_->hide();
}

void PeriodLine::Fit(int closingDay) {
  closingDay_ = closingDay;
  const bool wanted = closingDay != kClosingMonthEnd;
  if (wanted == roomMade_) return;
  roomMade_ = wanted;
  MoveBy(TwipsToPixels(wanted ? kRowTwips : -kRowTwips));
  label_->setVisible(wanted);
}

void PeriodLine::Show(const QString& ledgerPath) {
  if (ledgerPath.isEmpty()) {
    label_->clear();
    return;
  }
  // A ledger not named by its month has no period: it is read whole, which the line says
  // rather than standing empty above the figures.
  const QString period = PeriodCaption(ledgerPath, closingDay_);
  label_->setText(QStringLiteral("期間：") +
                  (period.isEmpty() ? QStringLiteral("ファイル全体") : period));
}

void PeriodLine::MoveBy(int pixels) {
  for (QWidget* control : window_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control != label_ && !control->isWindow())
      control->move(control->x(), control->y() + pixels);
  }
  window_.setFixedSize(window_.width(), window_.height() + pixels);
}

}  // namespace velmora
