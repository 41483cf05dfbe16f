/*
 * Shows a long print's progress and passes on the user's cancel. PrintProgress starts its clock
 * when constructed; PageDone, called after each page, opens the window once the quiet time is over
 * and from then on answers with its cancel state.
 */
#include "ui/print/print_progress.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace velmora {

QProgressDialog* NewPrintProgressDialog(QWidget* parent, const QString& text, int count,
                                        const QString& name) {
  auto* dialog = new QProgressDialog(text, QStringLiteral("キャンセル(&C)"), 0, count, parent);
  dialog->setObjectName(name);
  dialog->setWindowTitle(QStringLiteral("印刷"));
  dialog->setWindowModality(Qt::WindowModal);
  // No delay of the dialog's own, as the callers wait out kPrintQuietMs themselves.
  dialog->setMinimumDuration(0);
  return dialog;
}

PrintProgress::PrintProgress(QWidget* parent) : parent_(parent) { started_.start(); }

PrintProgress::~PrintProgress() { delete dialog_; }

bool PrintProgress::PageDone(int done, int count) {
  // After the last page no window opens, as no page is left to call off.
  if (!dialog_ && started_.elapsed() >= kPrintQuietMs && done < count) {
    dialog_ = NewPrintProgressDialog(parent_, QStringLiteral("印刷しています..."), count,
                                     QStringLiteral("prgPrint"));
    // Otherwise the dialog would reset itself when its value reaches the last page, before its
    // cancel state is read.
    dialog_->setAutoReset(false);
  }
  if (!dialog_) return true;
  // A window-modal progress dialog takes in the user's clicks while its value is set.
  dialog_->setValue(done);
  return !dialog_->wasCanceled();
}

}  // namespace velmora
