#pragma once

#include <QDialog>

#include "ui/dialogs/preference_flags.h"

class QCheckBox;
class QPushButton;

namespace velmora {

// The settings dialog: one check box per preference flag, written back into the main window's
// flags on "OK" only. It touches no file.
class frmSetting : public QDialog {
  Q_OBJECT
 public:
  explicit frmSetting(PreferenceFlags& flags, QWidget* parent = nullptr);

 private:
  void Form_Load();
  void cmdOK_Click();

  PreferenceFlags& flags_;

  QCheckBox* chkAutoOpen;
  QCheckBox* chkCheckSave;
  QCheckBox* chkNonMsg;
  QCheckBox* chkSaveSize;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
};

}  // namespace velmora
