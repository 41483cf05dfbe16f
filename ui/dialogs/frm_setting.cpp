#include "ui/dialogs/frm_setting.h"

#include <QCheckBox>
#include <QPushButton>

#include "ui/dialogs/dialog_window.h"
#include "ui/dialogs/window_icons.h"
#include "ui/toolkit/add_control.h"

namespace velmora {

// Unlike the other windows the dialog is given no context: it shows no prompt and reads no
// process fact.
frmSetting::frmSetting(PreferenceFlags& flags, QWidget* parent) : QDialog(parent), flags_(flags) {
  setObjectName(QStringLiteral("frmSetting"));
  setWindowTitle(QStringLiteral("設定"));
  setWindowIcon(SettingsIcon());
  SetUpDialogWindow(*this, DialogBorder::FixedSingle, 4725, 4365, 5085, 2250);
  KeepOpenOnEscape(*this);

  chkAutoOpen = AddControl<QCheckBox>(this, "chkAutoOpen", 120, 120, 3495, 255,
                                      QStringLiteral("最後に開いたファイルを次回起動時に開く"));
  chkCheckSave = AddControl<QCheckBox>(this, "chkCheckSave", 120, 480, 2415, 255,
                                       QStringLiteral("終了時に保存確認をしない"));
  chkNonMsg = AddControl<QCheckBox>(this, "chkNonMsg", 120, 840, 2655, 255,
                                    QStringLiteral("エラーメッセージを表示しない"));
  chkSaveSize = AddControl<QCheckBox>(this, "chkSaveSize", 120, 1200, 2535, 255,
                                      QStringLiteral("ウィンドウの大きさを記憶する"));
  cmdOK = AddControl<QPushButton>(this, "cmdOK", 2760, 1680, 975, 375, QStringLiteral("OK"));
  cmdOK->setDefault(true);
  cmdCancel = AddControl<QPushButton>(this, "cmdCancel", 3840, 1680, 1095, 375,
                                      QStringLiteral("キャンセル"));

  connect(cmdOK, &QPushButton::clicked, this, &frmSetting::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

  Form_Load();
}

void frmSetting::Form_Load() {
  chkCheckSave->setChecked(!flags_.flgCheckSave);
  chkAutoOpen->setChecked(flags_.flgAutoOpen);
  chkNonMsg->setChecked(flags_.flgNonMsg);
  chkSaveSize->setChecked(flags_.flgSaveWindowSize);
}

void frmSetting::cmdOK_Click() {
  flags_.flgCheckSave = !chkCheckSave->isChecked();
  flags_.flgAutoOpen = chkAutoOpen->isChecked();
  flags_.flgNonMsg = chkNonMsg->isChecked();
  flags_.flgSaveWindowSize = chkSaveSize->isChecked();
  accept();
}

}  // namespace velmora
