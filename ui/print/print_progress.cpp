#include "ui/print/print_progress.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace velmora {
namespace {

constexpr int kQuietMs = 500;

}  // namespace

PrintProgress::PrintProgress(QWidget* parent) : parent_(parent) { started_.start(); }

PrintProgress::~PrintProgress() { delete dialog_; }

bool PrintProgress::PageDone(int done, int count) {
  if (!dialog_ && started_.elapsed() >= kQuietMs && done < count) {
    dialog_ = new QProgressDialog(QStringLiteral("印刷しています..."),
                                  QStringLiteral("キャンセル(&C)"), 0, count, parent_);
    dialog_->setObjectName(QStringLiteral("prgPrint"));
    dialog_->setWindowTitle(QStringLiteral("印刷"));
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setMinimumDuration(0);
    dialog_->setAutoReset(false);
  }
  if (!dialog_) return true;
  // A window-modal progress dialog takes in the user's clicks while its value is set.
  dialog_->setValue(done);
  return !dialog_->wasCanceled();
}

}  // namespace velmora
