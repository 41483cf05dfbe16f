/*
 * Holds its caller in a local event loop until a figure is ready or the user cancels. Arrivals and
 * the cancel button both end the loop, and the cancelled flag tells them apart; a one-shot timer
 * brings up the dialog if neither comes first.
 */
#include "ui/print/print_wait.h"

#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>

#include "ui/print/print_progress.h"

namespace velmora {

bool WaitToPrint(QWidget* parent, const QString& what, const ConnectArrival& connect,
                 const std::function<bool()>& ready) {
  if (ready()) return true;
  QEventLoop loop;
  const QMetaObject::Connection came = connect([&loop, &ready] {
    // An arrival alone does not end the wait: ready is asked again and may still say no.
    if (ready()) loop.quit();
  });
  bool cancelled = false;
  QPointer<QProgressDialog> dialog;
  QTimer quiet;
  quiet.setSingleShot(true);
  QObject::connect(&quiet, &QTimer::timeout, &loop, [&] {
    // A bar without steps: the figure comes whole or not at all.
    dialog = NewPrintProgressDialog(parent, what, 0, QStringLiteral("prgPrintWait"));
    QObject::connect(dialog, &QProgressDialog::canceled, &loop, [&] {
      cancelled = true;
      loop.quit();
    });
    dialog->show();
  });
  quiet.start(kPrintQuietMs);
  loop.exec();
  // The connected step refers to the local loop, so it must be cut before the loop goes out of
  // scope.
  QObject::disconnect(came);
  delete dialog;
  return !cancelled;
}

}  // namespace velmora
