#include "ui/print/print_wait.h"

#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>

namespace velmora {
namespace {

constexpr int kQuietMs = 500;

}  // namespace

bool WaitToPrint(QWidget* parent, const QString& what, const ConnectArrival& connect,
                 const std::function<bool()>& ready) {
  if (ready()) return true;
  QEventLoop loop;
  const QMetaObject::Connection came = connect([&loop, &ready] {
    if (ready()) loop.quit();
  });
  bool cancelled = false;
  QPointer<QProgressDialog> dialog;
  QTimer quiet;
  quiet.setSingleShot(true);
  QObject::connect(&quiet, &QTimer::timeout, &loop, [&] {
    // A bar without steps: the figure comes whole or not at all.
    dialog = new QProgressDialog(what, QStringLiteral("キャンセル(&C)"), 0, 0, parent);
    dialog->setObjectName(QStringLiteral("prgPrintWait"));
    dialog->setWindowTitle(QStringLiteral("印刷"));
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setMinimumDuration(0);
    QObject::connect(dialog, &QProgressDialog::canceled, &loop, [&] {
      cancelled = true;
      loop.quit();
    });
    dialog->show();
  });
  quiet.start(kQuietMs);
  loop.exec();
  QObject::disconnect(came);
  delete dialog;
  return !cancelled;
}

}  // namespace velmora
