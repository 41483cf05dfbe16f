#include <optional>

#include "core/files/save_file.h"
#include "core/folder/month_of_ledger.h"
#include "core/ledger/ledger_file.h"
#include "ui/main/description_completer.h"
#include "ui/main/frm_main.h"
#include "ui/toolkit/ledger_file_filters.h"
#include "ui/toolkit/qt_text.h"
#include "ui/toolkit/status_panels.h"

namespace velmora {

namespace {

const QString kNotSaved = QStringLiteral("保存していません。\r\n保存しますか？");
const QString kWriteInPlace = QStringLiteral(
    "このフォルダには一時ファイルを作れないため、ファイルに直接書き込みます。"
    "保存中にパソコンが止まると帳簿が壊れることがあります。続けますか？");

void ShowOpenError(Prompts& prompts, QWidget* parent) {
  prompts.ShowMessage(parent, QStringLiteral("ファイルが存在しないかまたは開けません。"),
                      QStringLiteral("オープンエラー"), MessageIcon::Warning, MessageButtons::Ok);
}

QString SaveErrorText(DocumentSave outcome) {
  switch (outcome) {
    case DocumentSave::ReadOnly:
      return QStringLiteral("読み取り専用のファイルです。名前を付けて保存してください。");
    case DocumentSave::BackupFailed:
      return QStringLiteral("バックアップを作成できませんでした。");
    default:
      return QStringLiteral("ファイルを保存できませんでした。");
  }
}

}  // namespace

void frmMain::LoadFile(const QString& file, bool openedByDialog) {
  ReturnToAdding();
  const bool opened = document_.Open(ToPath(file), state_.categories);
  DocumentChanged();
  if (!opened) {
    ShowOpenError(context_.prompts, this);
    return;
  }
  completer_->LoadFrom(document_.path(), document_.ledger().LoadedFileBytes());
  if (const size_t others = document_.ledger().LoadedLinesNotEntries(); others > 0) {
    context_.prompts.ShowMessage(
        this,
        QString::number(others) +
            QStringLiteral(" 行は帳簿の形式ではありません。内容はそのまま保存されます。"),
        QStringLiteral("注意"), MessageIcon::Information, MessageButtons::Ok);
  }
  // Only the automatic load at start-up offers a new ledger for a new month.
  if (state_.preferences.autoOpen && !openedByDialog &&
      MonthHasChanged(document_.ledger(), context_.facts.Now().date().month()) &&
      context_.prompts.ShowMessage(this, QStringLiteral("月が変わったので新しいデータを作成します"),
                                   QStringLiteral("確認"), MessageIcon::Information,
                                   MessageButtons::OkCancel) == MessageAnswer::Ok) {
    mnuNew_Click();
  }
}

bool frmMain::SaveFile(const std::optional<QString>& saveAs) {
  SaveChoices choices{.backup = state_.preferences.backup};
  DocumentSave outcome =
      saveAs ? document_.SaveAs(ToPath(*saveAs), choices) : document_.Save(choices);
  if (outcome == DocumentSave::ChangedOnDisk) {
    switch (AskAboutChangedFile()) {
      case ChangedFileAnswer::Merge:
        MergeChangedFile();
        return false;
      case ChangedFileAnswer::Overwrite:
        break;
      case ChangedFileAnswer::Cancel:
        return false;
    }
    choices.overwriteChangedFile = true;
    outcome = document_.Save(choices);
  }
  const bool inPlace = outcome == DocumentSave::NeedsInPlaceWrite;
  if (inPlace) {
    if (context_.prompts.ShowMessage(this, kWriteInPlace, QStringLiteral("確認"),
                                     MessageIcon::Warning,
                                     MessageButtons::YesNo) != MessageAnswer::Yes) {
      return false;
    }
    choices.writeInPlace = true;
    outcome = document_.Save(choices);
  }
  if (outcome != DocumentSave::Saved) {
    // An earlier "保存しました" must not stand for this save.
    stbStatus->SetMessageText(QString());
    context_.prompts.ShowMessage(this, SaveErrorText(outcome), QStringLiteral("保存エラー"),
                                 MessageIcon::Warning, MessageButtons::Ok);
    return false;
  }
  stbStatus->SetMessageText(inPlace ? QStringLiteral("ファイルに直接書き込んで保存しました")
                                    : QStringLiteral("保存しました"));
  // The journal starts again empty.
  FollowJournal();
  return true;
}

frmMain::ChangedFileAnswer frmMain::AskAboutChangedFile() {
  // Merging loses nothing of either side, so it is what Enter does.
  const QString kept = state_.preferences.backup
                           ? QStringLiteral("上書きすると、他のプログラムの内容は ") +
                                 PathToQString(BackupPath(document_.path()).filename()) +
                                 QStringLiteral(" に残ります。")
                           : QStringLiteral("上書きすると、他のプログラムの内容は失われます。");
  ChoiceRequest question;
  question.text = QStringLiteral(
                      "ファイルが他のプログラムで変更されています。\r\n"
                      "読み込み直すと、そのファイルにこの変更を重ねます。\r\n") +
                  kept;
  question.title = QStringLiteral("確認");
  question.icon = MessageIcon::Warning;
  question.buttons = {QStringLiteral("読み込み直して変更を重ねる"), QStringLiteral("上書き"),
                      QStringLiteral("キャンセル")};
  question.defaultButton = static_cast<int>(ChangedFileAnswer::Merge);
  question.escapeButton = static_cast<int>(ChangedFileAnswer::Cancel);
  return static_cast<ChangedFileAnswer>(context_.prompts.Choose(this, question));
}

void frmMain::MergeChangedFile() {
  ReturnToAdding();
  // The changes put on again are learnt on top of the suggestions of the file read again.
  completer_->LoadFrom(document_.path());
  const std::optional<std::vector<JournalRecord>> unapplied = document_.Reload(state_.categories);
  DocumentChanged();
  if (!unapplied) {
    ShowOpenError(context_.prompts, this);
    return;
  }
  ShowUnappliedChanges(*unapplied);
  stbStatus->SetMessageText(
      QStringLiteral("読み込み直して変更を重ねました。確かめて保存してください。"));
}

bool frmMain::OfferToSave() {
  if (flgSaved()) return true;
  const MessageAnswer answer = context_.prompts.ShowMessage(
      this, kNotSaved, QStringLiteral("確認"), MessageIcon::Question, MessageButtons::YesNoCancel);
  if (answer == MessageAnswer::Cancel) return false;
  if (answer == MessageAnswer::No) return true;
  mnuSave_Click();
  return flgSaved();
}

void frmMain::mnuNew_Click() {
  // Cancelled, or the user asked to keep the entries and a cancelled or failed save keeps them
  // in the list.
  if (!OfferToSave()) return;
  ReturnToAdding();
  document_.New();
  DocumentChanged();
  OfferFixedEntries();
}

void frmMain::mnuOpen_Click() {
  if (!OfferToSave()) return;
  cdlOpen.filter = kMainLedgerFilter;
  cdlOpen.filterIndex = 1;
  cdlOpen.flags = kFileDialogHideReadOnly;
  const std::optional<QString> chosen = cdlOpen.ShowOpen();
  if (!chosen) return;
  OpenChosenFile(*chosen);
}

void frmMain::OpenChosenFile(const QString& file) { LoadFile(file, true); }

void frmMain::mnuSave_Click() {
  if (document_.path().empty()) {
    mnuSaveAs_Click();
    return;
  }
  SaveFile();
}

void frmMain::mnuSaveAs_Click() {
  cdlOpen.filter = kMainLedgerFilter;
  cdlOpen.filterIndex = 1;
  cdlOpen.flags = kFileDialogOverwritePrompt;
  // The ledger's own month in the ledger's folder: a name of today's month would lead Enter to
  // write this month's entries over another month's ledger.
  const LedgerMonth month = MonthOfLedger(document_.path(), document_.ledger(), Today());
  const std::filesystem::path folder =
      document_.path().empty() ? ledgerFolder_ : document_.path().parent_path();
  cdlOpen.fileName = PathToQString(folder / month.FileName());
  const std::optional<QString> chosen = cdlOpen.ShowSave();
  if (!chosen) return;
  SaveFile(*chosen);
}

void frmMain::mnuEnd_Click() { close(); }

bool frmMain::ConfirmClose() {
  if (!state_.preferences.checkSave || flgSaved()) return true;
  const MessageAnswer answer = context_.prompts.ShowMessage(
      this, kNotSaved, QStringLiteral("確認"), MessageIcon::Question, MessageButtons::YesNoCancel);
  if (answer == MessageAnswer::Cancel) return false;
  if (answer == MessageAnswer::No) return true;
  mnuSave_Click();
  if (flgSaved()) return true;
  // Enter keeps the window open with the entries, rather than dropping them.
  return context_.prompts.ShowMessage(
             this, QStringLiteral("このまま終了しますか？"), QStringLiteral("確認"),
             MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No) == MessageAnswer::Yes;
}

}  // namespace velmora
