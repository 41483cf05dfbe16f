#include <optional>

#include "core/ledger/ledger_file.h"
#include "ui/main/description_completer.h"
#include "ui/main/entry_list_model.h"
#include "ui/main/frm_main.h"
#include "ui/toolkit/qt_text.h"
#include "ui/toolkit/status_panels.h"

namespace velmora {

namespace {

const QString kLedgerFilter = QStringLiteral("Velmoraファイル(*.vlm)|*.vlm|すべてのファイル|*.*");
const QString kNotSaved = QStringLiteral("保存していません。\r\n保存しますか？");

}  // namespace

void frmMain::LoadFile() {
  ClearLedger();
  std::optional<Ledger> read = ReadLedgerFile(ToPath(strSaveFilePath), table_);
  if (!read) {
    context_.prompts.ShowMessage(this, QStringLiteral("ファイルが存在しないかまたは開けません。"),
                                 QStringLiteral("オープンエラー"), MessageIcon::Warning,
                                 MessageButtons::Ok);
    flgSaved = true;
    strSaveFilePath.clear();
    flgOpenedByDialog = false;
    return;
  }
  entries_->SetLedger(std::move(*read));
  completer_->LoadFrom(ToPath(strSaveFilePath));
  flgSaved = true;
  // Only the automatic load at start-up offers a new ledger for a new month.
  if (flags.flgAutoOpen && !flgOpenedByDialog &&
      MonthHasChanged(entries_->ledger(), context_.facts.Now().date().month()) &&
      context_.prompts.ShowMessage(this, QStringLiteral("月が変わったので新しいデータを作成します"),
                                   QStringLiteral("確認"), MessageIcon::Information,
                                   MessageButtons::OkCancel) == MessageAnswer::Ok) {
    mnuNew_Click();
  }
  flgOpenedByDialog = false;
}

bool frmMain::SaveFile() {
  if (WriteLedgerFile(ToPath(strSaveFilePath), entries_->ledger()) != SaveOutcome::Saved) {
    // An earlier "保存しました" must not stand for this save.
    stbStatus->SetMessageText(QString());
    context_.prompts.ShowMessage(this, QStringLiteral("ファイルを保存できませんでした。"),
                                 QStringLiteral("保存エラー"), MessageIcon::Warning,
                                 MessageButtons::Ok);
    return false;
  }
  flgSaved = true;
  stbStatus->SetMessageText(QStringLiteral("保存しました"));
  return true;
}

void frmMain::OfferToSave() {
  if (flgSaved) return;
  if (context_.prompts.ShowMessage(this, kNotSaved, QStringLiteral("確認"), MessageIcon::Question,
                                   MessageButtons::YesNo) == MessageAnswer::Yes) {
    mnuSaveAs_Click();
  }
}

void frmMain::mnuNew_Click() {
  OfferToSave();
  // The ledger is emptied even when the save was cancelled or failed.
  ClearLedger();
  strSaveFilePath.clear();
  flgSaved = true;
  OfferFixedEntries();
}

void frmMain::mnuOpen_Click() {
  OfferToSave();
  cdlOpen.filter = kLedgerFilter;
  cdlOpen.filterIndex = 1;
  cdlOpen.flags = kFileDialogHideReadOnly;
  const std::optional<QString> chosen = cdlOpen.ShowOpen();
  if (!chosen) return;
  OpenChosenFile(*chosen);
}

void frmMain::OpenChosenFile(const QString& file) {
  strSaveFilePath = file;
  flgOpenedByDialog = true;
  LoadFile();
}

void frmMain::mnuSave_Click() {
  if (strSaveFilePath.isEmpty()) {
    mnuSaveAs_Click();
    return;
  }
  SaveFile();
}

void frmMain::mnuSaveAs_Click() {
  cdlOpen.filter = kLedgerFilter;
  cdlOpen.filterIndex = 1;
  cdlOpen.flags = kFileDialogOverwritePrompt;
  cdlOpen.fileName =
      context_.facts.Now().date().toString(QStringLiteral("yyyyMM")) + QStringLiteral(".vlm");
  const std::optional<QString> chosen = cdlOpen.ShowSave();
  if (!chosen) return;
  strSaveFilePath = *chosen;
  SaveFile();
}

void frmMain::mnuEnd_Click() { close(); }

bool frmMain::ConfirmClose() {
  if (!flags.flgCheckSave || flgSaved) return true;
  const MessageAnswer answer = context_.prompts.ShowMessage(
      this, kNotSaved, QStringLiteral("確認"), MessageIcon::Question, MessageButtons::YesNoCancel);
  if (answer == MessageAnswer::Cancel) return false;
  if (answer == MessageAnswer::No) return true;
  mnuSaveAs_Click();
  if (flgSaved) return true;
  return context_.prompts.ShowMessage(this, QStringLiteral("このまま終了しますか？"),
                                      QStringLiteral("確認"), MessageIcon::Question,
                                      MessageButtons::YesNo) == MessageAnswer::Yes;
}

}  // namespace velmora
