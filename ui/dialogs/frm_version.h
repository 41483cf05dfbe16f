#pragma once

#include <QDialog>
#include <QIcon>

#include "ui/toolkit/app_context.h"

class QLabel;
class QPushButton;

namespace velmora {

// The version dialog: the program's name, its icon and the version text "major.minor.revision"
// built from the process's version numbers.
class frmVersion : public QDialog {
  Q_OBJECT
 public:
  frmVersion(AppContext& context, const QIcon& mainIcon, QWidget* parent = nullptr);

 private:
  void Form_Load();

  AppContext& context_;

  QLabel* Image1;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* lblVersion;
  QPushButton* cmdOK;
};

}  // namespace velmora
