#pragma once

#include <QDialog>
#include <QString>
#include <atomic>
#include <cstddef>
#include <functional>

#include "core/tasks/background_worker.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace velmora {

// "明細の読み込み": a large statement read and made ready for the import window on the
// window's worker, so that the window thread keeps painting, with a progress bar and
// キャンセル. The window accepts itself when the job ends, and rejects itself when the user
// cancelled; the job is stopped and joined when the window goes.
class frmReadProgress : public QDialog {
 public:
  // Told how far the job got, in thousandths; false once the job is to stop.
  using Progress = std::function<bool(int permille)>;
  // Runs off the window thread; what it makes it leaves where its caller finds it after Done.
  using Job = std::function<void(const Progress& progress)>;

  frmReadProgress(const QString& statementName, QWidget* parent = nullptr);
  ~frmReadProgress() override;

  void Start(Job job);
  // The same for a job that cannot tell how far it got: the bar runs as busy until its end.
  void StartUnmeasured(std::function<void()> job);
  // True when the job ran to its end, without a cancel.
  bool Done() const { return done_; }

 private:
  void Finish();

  std::atomic<bool> cancelled_ = false;
  bool done_ = false;

  QLabel* lblFile;
  QProgressBar* prgRead;
  QPushButton* cmdCancel;
  // Last, so that the job is stopped and joined before the rest goes.
  BackgroundWorker worker_;
};

// Files larger than this are read with frmReadProgress: a statement of a few months is far
// smaller and is read at once.
inline constexpr size_t kReadWithProgress = size_t{4} << 20;

}  // namespace velmora
