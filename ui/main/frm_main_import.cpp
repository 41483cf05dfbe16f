#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <memory>

#include "core/folder/ledger_folder.h"
#include "core/import/import_routing.h"
#include "core/import/ofx_reader.h"
#include "core/import/statement_file.h"
#include "core/text/ascii_text.h"
#include "ui/dialogs/frm_import.h"
#include "ui/dialogs/frm_read_progress.h"
#include "ui/dialogs/frm_rules_edit.h"
#include "ui/main/frm_main.h"
#include "ui/toolkit/qt_text.h"

namespace velmora {

namespace {

const QString kImportTitle = QStringLiteral("明細の取り込み");

// The statement file of a drop: one local file of a statement's extension.
std::optional<QString> DroppedStatement(const QMimeData* data) {
  if (!data || !data->hasUrls() || data->urls().size() != 1) return std::nullopt;
  const QUrl url = data->urls().first();
  if (!url.isLocalFile()) return std::nullopt;
  const QString suffix = QFileInfo(url.toLocalFile()).suffix().toLower();
  for (const char* known : {"csv", "txt", "qif", "ofx"}) {
    if (suffix == QLatin1String(known)) return url.toLocalFile();
  }
  return std::nullopt;
}

}  // namespace

void frmMain::dragEnterEvent(QDragEnterEvent* event) {
  if (DroppedStatement(event->mimeData())) event->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent* event) {
  const std::optional<QString> file = DroppedStatement(event->mimeData());
  if (!file) return;
  event->acceptProposedAction();
  ImportStatement(*file);
}

void frmMain::mnuRulesEdit_Click() {
  frmRulesEdit window(context_, state_.categories, this);
  context_.prompts.ShowModal(window);
}

void frmMain::mnuImport_Click() {
  FileDialog dialog(context_.prompts, this);
  dialog.filter = QStringLiteral("明細ファイル|*.csv;*.txt;*.qif;*.ofx|すべてのファイル|*.*");
  dialog.flags = kFileDialogHideReadOnly;
  if (const std::optional<QString> file = dialog.ShowOpen()) ImportStatement(*file);
}

std::optional<std::filesystem::path> frmMain::ImportFolder() {
  if (!document_.path().empty()) return document_.path().parent_path();
  FileDialog dialog(context_.prompts, this);
  const std::optional<QString> folder = dialog.ShowFolder();
  if (!folder) return std::nullopt;
  return ToPath(*folder);
}

StatementFile frmMain::ReadWithProgress(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error || size <= kReadWithProgress || size > kLargestStatement) {
    return ReadStatementFile(file);
  }
  frmReadProgress progress(file, this);
  progress.Start();
  context_.prompts.ShowModal(progress);
  // Closed by its close box before the end: the read is given up.
  if (!progress.Done()) return {{}, StatementFileProblem::Cancelled};
  return progress.TakeRead();
}

void frmMain::ImportStatement(const QString& file) {
  const auto warn = [this](const QString& text) {
    context_.prompts.ShowMessage(this, text, kImportTitle, MessageIcon::Warning,
                                 MessageButtons::Ok);
  };
  StatementFile statement = ReadWithProgress(ToPath(file));
  if (statement.problem != StatementFileProblem::None) {
    const std::u16string message = StatementFileMessage(statement.problem);
    if (!message.empty()) warn(ToQString(message));
    return;
  }
  const std::optional<std::filesystem::path> folder = ImportFolder();
  if (!folder) return;
  const TargetLedgers targets(document_.path(), document_.ledger(), LedgerFolder(*folder));
  const ImportPlace place{state_.categories, targets, session_.YearReference(), session_.Today()};
  const QString name = QFileInfo(file).fileName();
  std::unique_ptr<frmImport> shown;
  if (LooksLikeOfx(statement.bytes)) {
    std::optional<NamedEntries> ofx = ReadOfx(ToPath(file));
    if (ofx) shown = std::make_unique<frmImport>(context_, name, std::move(*ofx), place, this);
  } else {
    shown = std::make_unique<frmImport>(context_, name, std::move(statement.bytes), place, this);
  }
  if (!shown || !shown->HasEntries()) {
    warn(ToQString(kNoRowMessage));
    return;
  }
  frmImport& window = *shown;
  context_.prompts.ShowModal(window);
  if (window.result() != QDialog::Accepted) return;

  const ImportRouting routing = RouteRows(window.Rows(), document_.path(), state_.categories);
  if (!routing.others.empty() &&
      context_.prompts.ShowMessage(
          this, ToQString(OtherMonthsQuestion(targets.folder(), routing.others)), kImportTitle,
          MessageIcon::Question, MessageButtons::YesNo) != MessageAnswer::Yes) {
    return;
  }
  if (!routing.open.empty()) {
    ReturnToAdding();
    document_.Import(routing.open);
    DocumentChanged();
  }
  const std::vector<MonthFailure> failures = AddToMonths(
      targets.folder(), routing.others, state_.categories, {state_.preferences.backup, false});
  for (const MonthFailure& failure : failures) {
    const QString name = PathToQString(targets.folder().FileOf(failure.month).filename());
    warn(failure.outcome == DocumentSave::ChangedOnDisk
             ? QStringLiteral("%1 がほかのプログラムで変更されたため、追加しませんでした。")
                   .arg(name)
             : QStringLiteral("%1 に追加できませんでした。").arg(name));
  }
}

}  // namespace velmora
