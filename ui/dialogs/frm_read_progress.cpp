/*
 * Runs a job on a worker thread while a dialog shows its progress and offers a cancel. The job
 * reports through a callback whose return value tells it whether to go on; bar updates and the
 * closing Finish are queued to the window's thread, since widgets may be touched only there. A
 * cancel just sets an atomic flag; Finish, run once the job has returned, then picks accept or
 * reject.
 */
#include "ui/dialogs/frm_read_progress.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/toolkit/add_button.h"
#include "ui/toolkit/add_control.h"

namespace velmora {

frmReadProgress::frmReadProgress(const QString& statementName, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmReadProgress"));
  setWindowTitle(QStringLiteral("明細の読み込み"));
  lblFile = NamedControl<QLabel>("lblFile", statementName);
  prgRead = NamedControl<QProgressBar>("prgRead");
  prgRead->setRange(0, 1000);
  cmdCancel = NamedButton("cmdCancel", QStringLiteral("キャンセル(&C)"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblFile);
  layout->addWidget(prgRead);
  layout->addLayout(buttons);
  setMinimumWidth(360);
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    cancelled_ = true;
    cmdCancel->setEnabled(false);
  });
}

frmReadProgress::~frmReadProgress() = default;

void frmReadProgress::Start(Job job) {
  worker_.Start([this, job = std::move(job)](std::stop_token stop) {
    job([this, &stop](int permille) {
      QMetaObject::invokeMethod(
          prgRead,
          [bar = QPointer<QProgressBar>(prgRead), permille] {
            if (bar) bar->setValue(permille);
          },
          Qt::QueuedConnection);
      return !cancelled_ && !stop.stop_requested();
    });
    // The worker is joined before the window goes, so the window is still there.
    QMetaObject::invokeMethod(
        this, [this] { Finish(); }, Qt::QueuedConnection);
  });
}

void frmReadProgress::StartUnmeasured(std::function<void()> job) {
  // Qt draws a busy bar when minimum and maximum are both 0.
  prgRead->setRange(0, 0);
  // The job is not handed the callback, so a cancel shows only after it has returned, as a reject.
  Start([job = std::move(job)](const Progress&) { job(); });
}

void frmReadProgress::Finish() {
  if (cancelled_) {
    reject();
    return;
  }
  done_ = true;
  accept();
}

}  // namespace velmora
