#include "ui/dialogs/frm_read_progress.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/toolkit/add_button.h"
#include "ui/toolkit/add_control.h"
#include "ui/toolkit/qt_text.h"

namespace velmora {

frmReadProgress::frmReadProgress(std::filesystem::path file, QWidget* parent)
    : QDialog(parent), file_(std::move(file)) {
  setObjectName(QStringLiteral("frmReadProgress"));
  setWindowTitle(QStringLiteral("明細の読み込み"));
  lblFile = NamedControl<QLabel>("lblFile", PathToQString(file_.filename()));
  prgRead = NamedControl<QProgressBar>("prgRead");
  prgRead->setRange(0, 1000);
  cmdCancel = NamedButton("cmdCancel", QStringLiteral("キャンセル"));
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

frmReadProgress::~frmReadProgress() {
  cancelled_ = true;
  if (reader_.joinable()) reader_.join();
}

void frmReadProgress::Start() {
  reader_ = std::thread([this] {
    StatementFile read = ReadStatementFile(file_, [this](size_t done, size_t total) {
      const int permille = total == 0 ? 1000 : static_cast<int>(done * 1000 / total);
      QMetaObject::invokeMethod(
          prgRead,
          [bar = QPointer<QProgressBar>(prgRead), permille] {
            if (bar) bar->setValue(permille);
          },
          Qt::QueuedConnection);
      return !cancelled_;
    });
    // The window waits for this thread in its destructor, so it is still there.
    QMetaObject::invokeMethod(
        this,
        [this, read = std::move(read)]() mutable {
          read_ = std::move(read);
          Finish();
        },
        Qt::QueuedConnection);
  });
}

void frmReadProgress::Finish() {
  done_ = true;
  if (read_.problem == StatementFileProblem::Cancelled) {
    reject();
  } else {
    accept();
  }
}

}  // namespace velmora
