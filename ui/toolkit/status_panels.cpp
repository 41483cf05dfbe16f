/*
 * Lays out a status bar with a message on the left, the date and time on the right and a warning
 * label that shows only while SetUnprotected asks for it. A repeating timer drives Refresh, which
 * takes the time from ProcessFacts and rewrites both clock panels. The message is left alone by
 * the timer and changes through SetMessageText.
 */
#include "ui/toolkit/status_panels.h"

#include <QLabel>
#include <QTimer>

#include "ui/toolkit/process_facts.h"
#include "ui/toolkit/twips.h"

namespace velmora {

namespace {
constexpr int kHeightTwips = 255;
constexpr int kMessageMinWidthTwips = 1440;
constexpr int kDateWidthTwips = 1200;
constexpr int kTimeWidthTwips = 700;
// Often enough that the minute shown is never more than a second behind.
constexpr int kRefreshMilliseconds = 1000;
}  // namespace

StatusPanels::StatusPanels(ProcessFacts& facts, QWidget* parent)
    : QStatusBar(parent),
      facts_(facts),
      message_(new QLabel(this)),
      date_(new QLabel(this)),
      time_(new QLabel(this)),
      unprotected_(new QLabel(QStringLiteral("未記録"), this)),
      timer_(new QTimer(this)) {
  message_->setObjectName(QStringLiteral("panel1"));
  date_->setObjectName(QStringLiteral("panel2"));
  time_->setObjectName(QStringLiteral("panel3"));
  setFixedHeight(TwipsToPixels(kHeightTwips));
  message_->setMinimumWidth(TwipsToPixels(kMessageMinWidthTwips));
  date_->setFixedWidth(TwipsToPixels(kDateWidthTwips));
  time_->setFixedWidth(TwipsToPixels(kTimeWidthTwips));
  // The stretch of 1 gives the message the width that the permanent widgets at the right leave
  // over.
  addWidget(message_, 1);
  addPermanentWidget(date_);
  addPermanentWidget(time_);
  unprotected_->setObjectName(QStringLiteral("panel4"));
  unprotected_->setToolTip(QStringLiteral("変更を記録できていません。早めに保存してください。"));
  addPermanentWidget(unprotected_);
  unprotected_->hide();
  connect(timer_, &QTimer::timeout, this, &StatusPanels::Refresh);
  timer_->start(kRefreshMilliseconds);
  // The first timeout comes a full interval after the start, so the panels would be blank until
  // then without this call.
  Refresh();
}

void StatusPanels::SetMessageText(const QString& text) { message_->setText(text); }

void StatusPanels::SetUnprotected(bool unprotected) { unprotected_->setVisible(unprotected); }

void StatusPanels::Refresh() {
  // One reading serves both panels; with two, midnight could fall between them and pair the old
  // date with 00:00.
  const QDateTime now = facts_.Now();
  // Fixed formats: the system locale's short date reads differently on every desktop.
  date_->setText(now.date().toString(QStringLiteral("yyyy/MM/dd")));
  time_->setText(now.time().toString(QStringLiteral("HH:mm")));
}

}  // namespace velmora
