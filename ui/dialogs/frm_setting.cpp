/*
 * Shows the preferences as check boxes and a closing day, and writes them back on OK. The
 * constructor builds the controls and then has Form_Load fill them from the caller's Preferences;
 * cmdOK_Click copies all of them back into that same object, which must therefore outlive the
 * dialog. Cancel rejects without touching it. Nothing is stored to disk here.
 */
#include "ui/dialogs/frm_setting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "ui/dialogs/window_icons.h"
#include "ui/toolkit/add_button.h"
#include "ui/toolkit/add_control.h"
#include "ui/toolkit/dialog_window.h"

namespace velmora {

// Unlike the other windows the dialog is given no context: it shows no prompt and reads no
// process fact.
frmSetting::frmSetting(Preferences& preferences, QWidget* parent)
    : QDialog(parent), preferences_(preferences) {
  setObjectName(QStringLiteral("frmSetting"));
  setWindowTitle(QStringLiteral("設定"));
  setWindowIcon(SettingsIcon());
  SetUpDialogWindow(*this, DialogBorder::FixedSingle, 4725, 4365, 5085, 2610);
  KeepOpenOnEscape(*this);

  chkAutoOpen = AddControl<QCheckBox>(this, "chkAutoOpen", 120, 120, 4845, 255,
                                      QStringLiteral("最後に開いたファイルを次回起動時に開く(&A)"));
  chkCheckSave = AddControl<QCheckBox>(this, "chkCheckSave", 120, 480, 4845, 255,
                                       QStringLiteral("終了時に保存確認をしない(&S)"));
  chkNonMsg = AddControl<QCheckBox>(this, "chkNonMsg", 120, 840, 4845, 255,
                                    QStringLiteral("エラーメッセージを表示しない(&E)"));
  chkSaveSize = AddControl<QCheckBox>(this, "chkSaveSize", 120, 1200, 4845, 255,
                                      QStringLiteral("ウィンドウの大きさを記憶する(&W)"));
  chkBackup = AddControl<QCheckBox>(this, "chkBackup", 120, 1560, 4845, 255,
                                    QStringLiteral("保存時にバックアップを作成する(&B)"));
  cmdOK = AddButton(this, "cmdOK", QStringLiteral("OK(&O)"), 2565, 2040, 975, 375);
  cmdOK->setDefault(true);
  cmdCancel = AddButton(this, "cmdCancel", QStringLiteral("キャンセル(&C)"), 3645, 2040, 1290, 375);

  AddControl<QLabel>(this, "lblClosingDay", 120, 2100, 615, 255, QStringLiteral("締め日"));
  cboClosingDay = AddControl<QComboBox>(this, "cboClosingDay", 840, 2040, 1095, 375);
  cboClosingDay->addItem(QStringLiteral("末日"));
  // The position of an item is the day it stands for, and cmdOK_Click stores the position. An
  // entry inserted between them would shift every later day.
  for (int day = 1; day <= kLastClosingDay; ++day) cboClosingDay->addItem(QString::number(day));

  connect(cmdOK, &QPushButton::clicked, this, &frmSetting::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

  Form_Load();
}

// The closing day goes through ValidClosingDay before it is used as a position: Qt selects nothing
// for a position outside the list, and OK would then store -1.
void frmSetting::Form_Load() {
  // The box is worded as not asking, the preference as asking, so the value is turned round here
  // and again in cmdOK_Click: checkSave true leaves the box empty.
  chkCheckSave->setChecked(!preferences_.checkSave);
  chkAutoOpen->setChecked(preferences_.autoOpen);
  chkNonMsg->setChecked(preferences_.nonMsg);
  chkSaveSize->setChecked(preferences_.saveWindowSize);
  chkBackup->setChecked(preferences_.backup);
  // The items stand in the order of the days, 末日 (0) first.
  cboClosingDay->setCurrentIndex(ValidClosingDay(preferences_.closingDay));
}

void frmSetting::cmdOK_Click() {
  preferences_.checkSave = !chkCheckSave->isChecked();
  preferences_.autoOpen = chkAutoOpen->isChecked();
  preferences_.nonMsg = chkNonMsg->isChecked();
  preferences_.saveWindowSize = chkSaveSize->isChecked();
  preferences_.backup = chkBackup->isChecked();
  preferences_.closingDay = cboClosingDay->currentIndex();
  accept();
}

}  // namespace velmora
