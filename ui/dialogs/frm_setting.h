#pragma once

#include <QDialog>

#include "core/settings/preferences.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace velmora {

// The settings dialog: one check box per preference and the closing day, written back into
// the main window's preferences on "OK" only. It touches no file.
class frmSetting : public QDialog {
  Q_OBJECT
 public:
  explicit frmSetting(Preferences& preferences, QWidget* parent = nullptr);

 private:
  void Form_Load();
  void cmdOK_Click();

  Preferences& preferences_;

  QCheckBox* chkAutoOpen;
  QCheckBox* chkCheckSave;
  QCheckBox* chkNonMsg;
  QCheckBox* chkSaveSize;
  QCheckBox* chkBackup;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QComboBox* cboClosingDay;  // 末日 first, then the days 1 to 28
};

}  // namespace velmora
