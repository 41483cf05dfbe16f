#include "ui/toolkit/dialog_window.h"

#include <QDialog>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>

#include "ui/toolkit/twips.h"

namespace velmora {
namespace {

constexpr int kBlankIconPixels = 16;

// Sits on the dialog, where a key press arrives after its focus widget ignored it, and takes
// Escape before QDialog::keyPressEvent can reject.
class EscapeEater : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) {
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

Qt::WindowFlags FixedDialogFlags(DialogBorder border) {
  const Qt::WindowFlags kind = border == DialogBorder::FixedTool ? Qt::Tool : Qt::Dialog;
  return kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
         Qt::WindowCloseButtonHint;
}

void SetUpDialogWindow(QDialog& dialog, DialogBorder border, int left, int top, int width,
                       int height) {
  dialog.setWindowFlags(FixedDialogFlags(border));
  FixInnerSizeInTwips(dialog, width, height);
  MoveInnerTopLeftInTwips(dialog, left, top);
  // A tool window's title bar has no icon. A window without an icon of its own would show its
  // parent's, so it gets a wholly transparent one.
  if (border == DialogBorder::FixedTool) {
    QPixmap blank(kBlankIconPixels, kBlankIconPixels);
    blank.fill(Qt::transparent);
    dialog.setWindowIcon(QIcon(blank));
  }
}

void KeepOpenOnEscape(QDialog& dialog) { dialog.installEventFilter(new EscapeEater(&dialog)); }

}  // namespace velmora
