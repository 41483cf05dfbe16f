#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

class QProgressDialog;
class QWidget;

namespace velmora {

// How long a print goes on before it shows its progress: a short one never flashes a window.
inline constexpr int kPrintQuietMs = 500;

// The window-modal progress window of a print, titled 印刷, with キャンセル: `count` steps, or
// a bar without steps for 0.
QProgressDialog* NewPrintProgressDialog(QWidget* parent, const QString& text, int count,
                                        const QString& name);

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
