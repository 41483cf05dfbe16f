/*
 * Runs the file commands of the main window: opening, saving, starting a new ledger, adding fixed
 * entries, closing and recovering journalled changes. Open, New and OpenLedger pass through
 * OfferToSave before the document is replaced, and LoadFile and SaveFile do the actual work.
 * Before entries are replaced or added in bulk the view returns to adding, and afterwards
 * DocumentChanged brings the window up to date. Recovery belongs before OpenAtStart, which must
 * know whether a recovered ledger is already showing.
 */
#include "ui/main/ledger_session.h"

#include <QFileInfo>
#include <system_error>

#include "core/encoding/cp932.h"
#include "core/files/entry_exists.h"
#include "core/files/save_file.h"
#include "core/fixed_entries/fixed_entries_in_ledger.h"
#include "core/fixed_entries/month_of_fixed_entries.h"
#include "core/folder/month_of_ledger.h"
#include "core/ledger/entry.h"
#include "core/ledger/ledger_file.h"
#include "core/program/program_files.h"
#include "ui/main/description_completer.h"
#include "ui/main/fixed_entries_reading.h"
#include "ui/toolkit/ledger_file_filters.h"
#include "ui/toolkit/qt_text.h"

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

// Two outcomes get advice of their own; every other one that SaveFile passes on gets the general
// text.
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

QString FileName(const std::filesystem::path& file) { return PathToQString(file.filename()); }

QString FaultReason(JournalFault fault) {
  switch (fault) {
    case JournalFault::NoSpace:
      return QStringLiteral("空き容量が不足しています");
    case JournalFault::NotRegular:
      return QStringLiteral("記録用のファイルが通常のファイルではありません");
    case JournalFault::Unwritable:
      return QStringLiteral("記録用のファイルに書き込めません");
  }
  // The switch has no default, so a compiler can warn about a fault without a text; the empty
  // string only serves a value outside the enumerators.
  return {};
}

QString UnprotectedText(const QString& reason) {
  return QStringLiteral("変更を記録できません（") + reason +
         QStringLiteral(
             "）。このままでは異常終了したときに復元できません。早めに保存してください。");
}

QString ChangeName(JournalKind kind) {
  switch (kind) {
    case JournalKind::Modify:
      return QStringLiteral("修正");
    case JournalKind::Delete:
      return QStringLiteral("削除");
    default:
      return QStringLiteral("定例項目の追加");
  }
}

// Asks the file system first, so two spellings or links that lead to one file count as the same.
// When it reports an error, for instance because neither file exists, the normalised paths are
// compared instead: "a/./b" then equals "a/b". An empty path equals nothing, not even another
// empty one, so a ledger without a file is never taken for an existing one.
bool SameFile(const std::filesystem::path& one, const std::filesystem::path& other) {
  if (one.empty() || other.empty()) return false;
  std::error_code error;
  const bool same = std::filesystem::equivalent(one, other, error);
  return error ? one.lexically_normal() == other.lexically_normal() : same;
}

}  // namespace

LedgerSession::LedgerSession(AppContext& context, const ProgramState& state, QWidget* window,
                             FileDialog& cdlOpen, LedgerSessionView& view)
    : context_(context), state_(state), window_(window), cdlOpen_(cdlOpen), view_(view) {}

LedgerMonth LedgerSession::Today() const {
  const QDate today = context_.facts.Now().date();
  return {today.year(), today.month()};
}

// The month in the file name wins; a ledger without a file, or with a name that gives no month,
// takes today's.
LedgerMonth LedgerSession::YearReference() const {
  return LedgerMonth::FromFileName(document_.path()).value_or(Today());
}

// Chooses what is open after start-up. A file named at start comes before the last ledger, and
// recovered changes come before both. The last ledger is loaded only when autoOpen is on.
void LedgerSession::OpenAtStart(bool recovered, const QString& startupFile,
                                const std::u16string& lastLedger) {
  // Set before any return, so Save As can suggest the last folder even when no ledger is loaded.
  ledgerFolder_ = std::filesystem::path(lastLedger).parent_path();
  if (startupFile.isEmpty()) {
    if (!recovered && state_.preferences.autoOpen && !lastLedger.empty()) {
      // Passing false marks this as the automatic load, the one case in which LoadFile may offer a
      // new month.
      LoadFile(ToQString(lastLedger), false);
    }
    return;
  }
  if (recovered) {
    // The recovered ledger stays open; opening the named one would ask to drop it.
    view_.ShowStatusText(QStringLiteral("復元した帳簿を表示しています。") +
                         QFileInfo(startupFile).fileName() + QStringLiteral(" は開いていません。"));
    return;
  }
  OpenChosenFile(startupFile);
}

void LedgerSession::FollowChange() {
  // A document without a path leaves the folder as it was, so a new ledger is suggested in the
  // folder of the one before it.
  if (!document_.path().empty()) ledgerFolder_ = document_.path().parent_path();
  FollowJournal();
}

// Returns true only if the given ledger is the open one at the end. If it is open already, it
// stays as it is with its unsaved changes and no question is asked. Otherwise the path is compared
// again after loading, since LoadFile reports a failure to the user but not to its caller.
bool LedgerSession::OpenLedger(const std::filesystem::path& ledger) {
  if (SameFile(document_.path(), ledger)) return true;
  if (!OfferToSave()) return false;
  LoadFile(PathToQString(ledger), true);
  return SameFile(document_.path(), ledger);
}

// Does not ask about unsaved changes: the caller must have settled them, as OfferToSave does.
void LedgerSession::LoadFile(const QString& file, bool openedByDialog) {
  view_.ReturnToAdding();
  // The result is tested only after DocumentChanged, so the window shows the document's state
  // after a failed opening as well.
  const bool opened = document_.Open(ToPath(file), state_.categories);
  view_.DocumentChanged();
  if (!opened) {
    ShowOpenError(context_.prompts, window_);
    return;
  }
  view_.Suggestions().LoadFrom(document_.path(), document_.ledger().LoadedFileBytes());
  if (const size_t others = document_.ledger().LoadedLinesNotEntries(); others > 0) {
    context_.prompts.ShowMessage(
        window_,
        QString::number(others) +
            QStringLiteral(" 行は帳簿の形式ではありません。内容はそのまま保存されます。"),
        QStringLiteral("注意"), MessageIcon::Information, MessageButtons::Ok);
  }
  // Only the automatic load at start-up offers a new ledger for a new month.
  if (state_.preferences.autoOpen && !openedByDialog &&
      MonthHasChanged(document_.ledger(), context_.facts.Now().date().month()) &&
      context_.prompts.ShowMessage(window_,
                                   QStringLiteral("月が変わったので新しいデータを作成します"),
                                   QStringLiteral("確認"), MessageIcon::Information,
                                   MessageButtons::OkCancel) == MessageAnswer::Ok) {
    New();
  }
}

// Saves in up to three attempts: a plain one, one that overwrites a file changed by another
// program, and one that writes in place. The choices add up, so an agreed overwrite still holds
// for the in-place attempt. The later attempts call Save even after Save As, because the document
// has taken the new path by then. Returns true only when the file was written.
bool LedgerSession::SaveFile(const std::optional<QString>& saveAs) {
  SaveChoices choices{.backup = state_.preferences.backup};
  DocumentSave outcome =
      saveAs ? document_.SaveAs(ToPath(*saveAs), choices) : document_.Save(choices);
  // The window's title follows the file, which Save As changes even when the write fails, and
  // its saved state.
  view_.DocumentChanged();
  if (outcome == DocumentSave::ChangedOnDisk) {
    switch (AskAboutChangedFile()) {
      case ChangedFileAnswer::Merge:
        MergeChangedFile();
        // Merging writes nothing to the file, so the save counts as not done and a command waiting
        // on it does not go on. The user checks the merged entries and saves again.
        return false;
      case ChangedFileAnswer::Overwrite:
        break;
      case ChangedFileAnswer::Cancel:
        return false;
    }
    choices.overwriteChangedFile = true;
    outcome = document_.Save(choices);
    view_.DocumentChanged();
  }
  // Kept apart from the outcome, which the next attempt replaces, because the status text at the
  // end still has to tell the two ways of saving apart.
  const bool inPlace = outcome == DocumentSave::NeedsInPlaceWrite;
  if (inPlace) {
    if (context_.prompts.ShowMessage(window_, kWriteInPlace, QStringLiteral("確認"),
                                     MessageIcon::Warning,
                                     MessageButtons::YesNo) != MessageAnswer::Yes) {
      return false;
    }
    choices.writeInPlace = true;
    outcome = document_.Save(choices);
    view_.DocumentChanged();
  }
  if (outcome != DocumentSave::Saved) {
    // An earlier "保存しました" must not stand for this save.
    view_.ShowStatusText(QString());
    context_.prompts.ShowMessage(window_, SaveErrorText(outcome), QStringLiteral("保存エラー"),
                                 MessageIcon::Warning, MessageButtons::Ok);
    return false;
  }
  view_.ShowStatusText(inPlace ? QStringLiteral("ファイルに直接書き込んで保存しました")
                               : QStringLiteral("保存しました"));
  // The journal starts again empty.
  FollowJournal();
  return true;
}

// The text names the backup file only when the backup preference is on, because only then does the
// other program's content survive an overwrite.
LedgerSession::ChangedFileAnswer LedgerSession::AskAboutChangedFile() {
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
  // The buttons must stand in the order of the values of ChangedFileAnswer: the default, the
  // escape button and the answer are all converted between the two by plain casts.
  question.buttons = {QStringLiteral("読み込み直して変更を重ねる(&R)"),
                      QStringLiteral("上書き(&O)"), QStringLiteral("キャンセル(&C)")};
  question.defaultButton = static_cast<int>(ChangedFileAnswer::Merge);
  question.escapeButton = static_cast<int>(ChangedFileAnswer::Cancel);
  return static_cast<ChangedFileAnswer>(context_.prompts.Choose(window_, question));
}

void LedgerSession::MergeChangedFile() {
  view_.ReturnToAdding();
  // The changes put on again are learnt on top of the suggestions of the file read again.
  view_.Suggestions().LoadFrom(document_.path());
  // No value means the file could not be read again; an empty list means every change found its
  // entry, and then ShowUnappliedChanges stays silent.
  const std::optional<std::vector<JournalRecord>> unapplied = document_.Reload(state_.categories);
  view_.DocumentChanged();
  if (!unapplied) {
    ShowOpenError(context_.prompts, window_);
    return;
  }
  ShowUnappliedChanges(*unapplied);
  view_.ShowStatusText(
      QStringLiteral("読み込み直して変更を重ねました。確かめて保存してください。"));
}

// Returns whether the caller may replace the document. Answering No allows it although the changes
// are still unsaved. After Yes the document itself is asked, because Save returns nothing and may
// have ended in a cancelled dialog, a merge or an error.
bool LedgerSession::OfferToSave() {
  if (document_.IsSaved()) return true;
  const MessageAnswer answer =
      context_.prompts.ShowMessage(window_, kNotSaved, QStringLiteral("確認"),
                                   MessageIcon::Question, MessageButtons::YesNoCancel);
  if (answer == MessageAnswer::Cancel) return false;
  if (answer == MessageAnswer::No) return true;
  Save();
  return document_.IsSaved();
}

void LedgerSession::New() {
  // Cancelled, or the user asked to keep the entries and a cancelled or failed save keeps them
  // in the list.
  if (!OfferToSave()) return;
  view_.ReturnToAdding();
  document_.New();
  view_.DocumentChanged();
  // Comes last, so the fixed entries go into the new ledger and the window already shows it when
  // the question appears.
  OfferFixedEntries();
}

void LedgerSession::OfferFixedEntries() {
  const std::optional<std::vector<FixedEntryLine>> lines =
      ReadFixedEntriesFile(context_.facts.Files().FixedEntriesFile());
  // A file that cannot be read or holds no fixed entries ends the offer silently, since the user
  // only asked for a new ledger.
  if (!lines || !HoldsFixedEntries(*lines)) return;
  if (context_.prompts.ShowMessage(window_, QStringLiteral("定例項目を追加しますか？"),
                                   QStringLiteral("確認"), MessageIcon::Question,
                                   MessageButtons::YesNo) == MessageAnswer::Yes) {
    AddFixedEntries();
  }
}

// Reads the fixed entries, dates them in the ledger's month and adds them in one step. Unlike the
// offer above, it goes through ReadFixedEntriesOrTell, because here the user has asked for the
// entries.
void LedgerSession::AddFixedEntries() {
  const std::optional<std::vector<FixedEntryLine>> lines =
      ReadFixedEntriesOrTell(context_.prompts, window_, context_.facts.Files().FixedEntriesFile());
  if (!lines) return;
  const std::vector<DatedFixedEntry> dated =
      DateFixedEntries(*lines, MonthOfLedger(document_.path(), document_.ledger(), Today()));
  // The second question is asked only if the ledger already holds these entries, and No is its
  // default, so Enter does not add them twice.
  if (LedgerHoldsFixedEntries(document_.ledger(), dated) &&
      context_.prompts.ShowMessage(
          window_, QStringLiteral("この月の定例項目は追加済みです。もう一度追加しますか？"),
          QStringLiteral("確認"), MessageIcon::Question, MessageButtons::YesNo,
          MessageAnswer::No) != MessageAnswer::Yes) {
    return;
  }
  std::vector<NewEntry> entries;
  for (const DatedFixedEntry& fixed : dated) {
    // The file holds CP932 text, so every line encodes.
    std::optional<std::string> line =
        EncodeEntryLine(fixed.date, fixed.code, fixed.description, fixed.amount);
    if (!line) continue;
    const std::optional<size_t> category = state_.categories.Find(fixed.code);
    // A code missing from the categories does not hold the entry back; it is added with an empty
    // category name.
    entries.push_back({std::move(*line),
                       category ? state_.categories.categories[*category].name : std::u16string()});
  }
  // Returns before the view is touched, so an entry being edited is not abandoned when there is
  // nothing to add.
  if (entries.empty()) return;
  view_.ReturnToAdding();
  document_.AddAll(entries);
  view_.DocumentChanged();
}

void LedgerSession::Open() {
  if (!OfferToSave()) return;
  // Open and Save As share one dialog object, so each sets the filter and flags anew; otherwise
  // the settings of the last command would carry over.
  cdlOpen_.filter = kMainLedgerFilter;
  cdlOpen_.filterIndex = 1;
  cdlOpen_.flags = kFileDialogHideReadOnly;
  const std::optional<QString> chosen = cdlOpen_.ShowOpen();
  if (!chosen) return;
  OpenChosenFile(*chosen);
}

// A file named by the user counts as opened by dialog, so an older month can be looked at without
// the offer to start a new one.
void LedgerSession::OpenChosenFile(const QString& file) { LoadFile(file, true); }

// Returns nothing: callers that depend on the result ask the document whether it is saved.
void LedgerSession::Save() {
  if (document_.path().empty()) {
    SaveAs();
    return;
  }
  SaveFile();
}

void LedgerSession::SaveAs() {
  cdlOpen_.filter = kMainLedgerFilter;
  cdlOpen_.filterIndex = 1;
  cdlOpen_.flags = kFileDialogOverwritePrompt;
  // The ledger's own month in the ledger's folder: a name of today's month would lead Enter to
  // write this month's entries over another month's ledger.
  const LedgerMonth month = MonthOfLedger(document_.path(), document_.ledger(), Today());
  // A ledger with a file is suggested in its own folder, a new one in the folder last used.
  const std::filesystem::path folder =
      document_.path().empty() ? ledgerFolder_ : document_.path().parent_path();
  cdlOpen_.fileName = PathToQString(folder / month.FileName());
  const std::optional<QString> chosen = cdlOpen_.ShowSave();
  if (!chosen) return;
  SaveFile(*chosen);
}

// Returns whether the window may close. With checkSave off it may, without a question, even if
// entries are unsaved. Unlike OfferToSave, a save that was cancelled or failed leads to a second
// question, so the user can still leave.
bool LedgerSession::ConfirmClose() {
  if (!state_.preferences.checkSave || document_.IsSaved()) return true;
  const MessageAnswer answer =
      context_.prompts.ShowMessage(window_, kNotSaved, QStringLiteral("確認"),
                                   MessageIcon::Question, MessageButtons::YesNoCancel);
  if (answer == MessageAnswer::Cancel) return false;
  if (answer == MessageAnswer::No) return true;
  Save();
  if (document_.IsSaved()) return true;
  // Enter keeps the window open with the entries, rather than dropping them.
  return context_.prompts.ShowMessage(
             window_, QStringLiteral("このまま終了しますか？"), QStringLiteral("確認"),
             MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No) == MessageAnswer::Yes;
}

// Walks through all journal names, takes the first one it can claim as its own and looks for
// changes left behind in the rest. Suppose another copy holds name 1, name 2 is empty and name 3
// has changes: 2 becomes this copy's own, the changes of 3 are replayed into the document, and 3
// is removed once 2 is attached. Returns whether changes were replayed.
bool LedgerSession::RecoverUnsavedChanges() {
  const ProgramFiles files = context_.facts.Files();
  // This copy's own journal: the first name that no running copy holds.
  std::unique_ptr<Journal> own;
  // Journals looked at and no longer needed once this copy's own one holds what it took.
  std::vector<std::unique_ptr<Journal>> spent;
  bool recovered = false;
  std::optional<JournalFault> fault;
  // The first name at which something other than a regular file stands.
  std::optional<std::filesystem::path> notRegular;
  for (int copy = 1; copy <= kJournalCopies; ++copy) {
    const std::filesystem::path file = files.JournalFile(copy);
    // Past this copy's own name only the journals left behind are looked at.
    if (own && !EntryExists(file)) continue;
    JournalClaim claim = Journal::Claim(file);
    if (!claim.journal) {
      // Another running copy keeps its own changes there: they are not this one's to offer.
      if (claim.heldByAnotherCopy) continue;
      // Only the first fault is kept; it explains the warning shown when no name at all could be
      // claimed.
      if (!fault) fault = claim.fault;
      if (claim.fault == JournalFault::NotRegular && !notRegular) notRegular = file;
      continue;
    }
    // Read only after the claim has succeeded, so the content is not that of a journal another
    // copy is still writing.
    JournalContent left = ReadJournal(file);
    if (left.damaged) {
      // Kept for someone who can read it; the name is free again for a journal of this copy.
      std::error_code failed;
      const std::filesystem::path aside = file.string() + kDamagedJournalSuffix;
      std::filesystem::rename(file, aside, failed);
      // The old claim belongs to the file that was renamed, so it is let go before the name is
      // claimed again.
      claim.journal.reset();
      context_.prompts.ShowMessage(
          window_,
          QStringLiteral("前回の変更の記録が壊れていて読めませんでした。") + FileName(aside) +
              QStringLiteral(" として残してあります。"),
          QStringLiteral("注意"), MessageIcon::Warning, MessageButtons::Ok);
      // If the rename failed, the damaged journal still stands under this name, and the name is
      // passed over rather than written to.
      if (failed) continue;
      claim = Journal::Claim(file);
      if (!claim.journal) continue;
      // The damaged content is replaced by an empty one, so the test below finds no changes to
      // offer from it.
      left = JournalContent();
    }
    if (left.HasChanges()) {
      // One ledger at a time: the changes of a further journal wait for a later start.
      if (recovered) continue;
      if (context_.prompts.ShowMessage(
              window_, QStringLiteral("前回、保存されていない変更があります。復元しますか？"),
              QStringLiteral("確認"), MessageIcon::Question,
              MessageButtons::YesNo) == MessageAnswer::Yes) {
        view_.ReturnToAdding();
        // The replayed entries are learnt on top of the suggestions of their file.
        if (!left.base.empty()) view_.Suggestions().LoadFrom(left.base);
        const std::vector<JournalRecord> unapplied = document_.Recover(left, state_.categories);
        recovered = true;
        ShowUnappliedChanges(unapplied);
      }
    }
    if (own) {
      // A journal whose changes were declined arrives here too, so past this copy's own name it is
      // cleared and removed like a recovered one and not offered again.
      spent.push_back(std::move(claim.journal));
    } else {
      own = std::move(claim.journal);
    }
  }
  if (own) {
    // Attached after the loop, when any recovered changes are already in the document.
    document_.AttachJournal(std::move(own));
    if (notRegular) {
      context_.prompts.ShowMessage(
          window_,
          FileName(*notRegular) +
              QStringLiteral(" は通常のファイルではないため、変更の記録に使いません。"),
          QStringLiteral("注意"), MessageIcon::Warning, MessageButtons::Ok);
    }
  } else {
    context_.prompts.ShowMessage(
        window_,
        UnprotectedText(
            fault ? FaultReason(*fault)
                  : QStringLiteral(
                        "ほかに起動しているVelmoraが記録用のファイルをすべて使っています")),
        QStringLiteral("注意"), MessageIcon::Warning, MessageButtons::Ok);
  }
  // Only once this copy's own journal holds the recovered changes.
  for (const std::unique_ptr<Journal>& journal : spent) {
    // Emptied before it is removed: if the removal fails, the file left behind has no changes to
    // offer at the next start.
    journal->Clear();
    std::error_code ignored;
    std::filesystem::remove(journal->file(), ignored);
  }
  // Called even when nothing was recovered, because the document has just gained its journal or
  // been found without one.
  view_.DocumentChanged();
  return recovered;
}

void LedgerSession::ShowUnappliedChanges(const std::vector<JournalRecord>& unapplied) {
  if (unapplied.empty()) return;
  QString text = QStringLiteral(
      "ファイルが変更されていたため、次の変更は対象の項目が見つからず、反映していません。");
  for (const JournalRecord& change : unapplied) {
    text += QStringLiteral("\r\n") + ChangeName(change.kind);
    // The old line is kept as CP932 bytes and decoded for display; a change without one is listed
    // by its kind alone.
    if (!change.old.empty()) text += QStringLiteral(": ") + ToQString(DecodeCp932(change.old));
  }
  context_.prompts.ShowMessage(window_, text, QStringLiteral("注意"), MessageIcon::Warning,
                               MessageButtons::Ok);
}

// Brings the warning and the unprotected mark into line with the journal. A document without a
// journal is marked but gets no message here, as recovery has already given one. Once a fault is
// gone the flag is reset, so a later fault is announced again.
void LedgerSession::FollowJournal() {
  const std::optional<JournalFault> fault = document_.journalFault();
  // Said once, when the journal first misses a change; the mark stays until it is emptied.
  if (fault && !journalFaultShown_) {
    // Set before the message is shown, so a call that arrives while the box is open does not open
    // a second one.
    journalFaultShown_ = true;
    context_.prompts.ShowMessage(window_, UnprotectedText(FaultReason(*fault)),
                                 QStringLiteral("注意"), MessageIcon::Warning, MessageButtons::Ok);
  }
  if (!fault) journalFaultShown_ = false;
  view_.ShowUnprotected(!document_.HasJournal() || fault.has_value());
}

}  // namespace velmora
