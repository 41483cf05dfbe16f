#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <memory>

#include "core/files/line_file.h"
#include "core/folder/ledger_folder.h"
#include "core/import/import_routing.h"
#include "core/import/ofx_reader.h"
#include "core/import/prepared_statement.h"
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

// Whether the file is read with frmReadProgress. A file too large for a statement is refused
// by the plain read at once.
bool ReadsWithProgress(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  return !error && size > kReadWithProgress && size <= kLargestStatement;
}

// A large statement's bytes and what its window opens with: the setting and the rows of a CSV
// or QIF, or the entries of an OFX as its library read them.
struct LargeStatement {
  StatementFile file;
  std::optional<ImportSetting> setting;
  PreparedStatement prepared;
  std::optional<NamedEntries> ofx;
};

// Reads the file and makes its window's rows on the worker of a progress window; nothing when
// the user cancelled. The open ledger that `place` holds is only read meanwhile: the main
// window takes no input while the progress window is up.
std::optional<LargeStatement> ReadLargeStatement(AppContext& context, QWidget* parent,
                                                 const std::filesystem::path& file,
                                                 const QString& name, const ImportPlace& place) {
  // How much of the bar the read takes; the rest is the making of the rows.
  constexpr int kReadShare = 700;
  const ProgramFiles files = context.facts.Files();
  LargeStatement read;
  frmReadProgress progress(name, parent);
  progress.Start([&](const frmReadProgress::Progress& report) {
    read.file = ReadStatementFile(file, [&](size_t done, size_t total) {
      return report(total == 0 ? kReadShare : static_cast<int>(done * size_t{kReadShare} / total));
    });
    if (read.file.problem != StatementFileProblem::None) return;
    if (LooksLikeOfx(read.file.bytes)) {
      read.ofx = ReadOfx(file);
      report(1000);
      return;
    }
    read.setting = ReadImportSetting(files, place.targets.folder(), place.thisMonth,
                                     place.yearReference, place.table);
    if (!report(kReadShare)) return;
    read.prepared = PrepareStatement(read.file.bytes, StatementEncoding::Automatic,
                                     ReadWholeFile(files.ImportLayoutsFile()).value_or(""),
                                     *read.setting, place.targets, place.table);
    report(1000);
  });
  context.prompts.ShowModal(progress);
  // Cancelled, or closed by its close box before the end: the read is given up.
  if (!progress.Done()) return std::nullopt;
  return read;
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

void frmMain::ImportStatement(const QString& file) {
  const auto warn = [this](const QString& text) {
    context_.prompts.ShowMessage(this, text, kImportTitle, MessageIcon::Warning,
                                 MessageButtons::Ok);
  };
  const auto readable = [&warn](const StatementFile& statement) {
    if (statement.problem == StatementFileProblem::None) return true;
    const std::u16string message = StatementFileMessage(statement.problem);
    if (!message.empty()) warn(ToQString(message));
    return false;
  };
  const std::filesystem::path path = ToPath(file);
  // A large file is read and made ready in one wait, which needs the folder of months first.
  const bool large = ReadsWithProgress(path);
  StatementFile statement;
  if (!large) {
    statement = ReadStatementFile(path);
    if (!readable(statement)) return;
  }
  const std::optional<std::filesystem::path> folder = ImportFolder();
  if (!folder) return;
  const TargetLedgers targets(document_.path(), document_.ledger(), LedgerFolder(*folder));
  const ImportPlace place{state_.categories, targets, session_.YearReference(), session_.Today()};
  const QString name = QFileInfo(file).fileName();
  std::optional<LargeStatement> read;
  if (large) {
    read = ReadLargeStatement(context_, this, path, name, place);
    if (!read || !readable(read->file)) return;
    statement = std::move(read->file);
  }
  std::unique_ptr<frmImport> shown;
  if (LooksLikeOfx(statement.bytes)) {
    std::optional<NamedEntries> ofx = read ? std::move(read->ofx) : ReadOfx(path);
    if (ofx) shown = std::make_unique<frmImport>(context_, name, std::move(*ofx), place, this);
  } else if (read && read->setting) {
    shown = std::make_unique<frmImport>(context_, name, std::move(statement.bytes),
                                        std::move(*read->setting), std::move(read->prepared), place,
                                        this);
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
  // A month before the open one now sums differently, so the balance it carries over does too.
  if (!routing.others.empty()) AskCarryOver();
}

}  // namespace velmora
