#pragma once

#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace velmora {

// "ヘルプ": the manual, kept in the program's resources, in a window of its own that stays
// open beside the main window while the user tries what it explains.
class frmHelp : public QWidget {
  Q_OBJECT

 public:
  explicit frmHelp(QWidget* parent = nullptr);

 private:
  QTextBrowser* txtManual;
  QPushButton* cmdContents;
  QPushButton* cmdBack;
  QPushButton* cmdClose;
};

}  // namespace velmora
