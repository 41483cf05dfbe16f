#pragma once

#include <QElapsedTimer>
#include <QPointer>

class QProgressDialog;
class QWidget;

namespace velmora {

// The progress of a long printout: nothing during the first half second, then a bar of the
// pages done with キャンセル, which ends the printout after the page being drawn.
class PrintProgress {
 public:
  explicit PrintProgress(QWidget* parent);
  ~PrintProgress();

  // After each page; false once the user has cancelled.
  bool PageDone(int done, int count);

 private:
  QWidget* parent_;
  QElapsedTimer started_;
  QPointer<QProgressDialog> dialog_;
};

}  // namespace velmora
