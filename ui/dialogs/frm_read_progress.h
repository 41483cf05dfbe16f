#pragma once

#include <QDialog>
#include <atomic>
#include <filesystem>
#include <thread>

#include "core/import/statement_file.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace velmora {

// "明細の読み込み": a large statement file read on a thread of its own, so that the window
// thread keeps painting, with a progress bar and キャンセル. The window accepts itself when
// the read ends, and rejects itself when the user cancelled; the thread is joined when the
// window goes.
class frmReadProgress : public QDialog {
 public:
  frmReadProgress(std::filesystem::path file, QWidget* parent = nullptr);
  ~frmReadProgress() override;

  // Starts the read; the window shows how far it got.
  void Start();
  // What was read: the bytes, or why there are none (Cancelled after キャンセル).
  StatementFile TakeRead() { return std::move(read_); }
  bool Done() const { return done_; }

 private:
  void Finish();

  std::filesystem::path file_;
  std::thread reader_;
  std::atomic<bool> cancelled_ = false;
  StatementFile read_;
  bool done_ = false;

  QLabel* lblFile;
  QProgressBar* prgRead;
  QPushButton* cmdCancel;
};

// Files larger than this are read with frmReadProgress: a statement of a few months is far
// smaller and is read at once.
inline constexpr size_t kReadWithProgress = size_t{4} << 20;

}  // namespace velmora
