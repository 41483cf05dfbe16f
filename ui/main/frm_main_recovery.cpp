#include <QTimer>
#include <system_error>

#include "core/document/journal.h"
#include "core/encoding/cp932.h"
#include "core/program/program_files.h"
#include "ui/main/description_completer.h"
#include "ui/main/frm_main.h"
#include "ui/toolkit/qt_text.h"
#include "ui/toolkit/status_panels.h"

namespace velmora {

namespace {

// A power loss may take the changes of about this long with it.
constexpr int kJournalSyncMilliseconds = 1000;

bool SomethingStandsAt(const std::filesystem::path& file) {
  std::error_code ignored;
  return std::filesystem::exists(std::filesystem::symlink_status(file, ignored));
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

}  // namespace

bool frmMain::RecoverUnsavedChanges() {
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
    if (own && !SomethingStandsAt(file)) continue;
    JournalClaim claim = Journal::Claim(file);
    if (!claim.journal) {
      // Another running copy keeps its own changes there: they are not this one's to offer.
      if (claim.heldByAnotherCopy) continue;
      if (!fault) fault = claim.fault;
      if (claim.fault == JournalFault::NotRegular && !notRegular) notRegular = file;
      continue;
    }
    JournalContent left = ReadJournal(file);
    if (left.damaged) {
      // Kept for someone who can read it; the name is free again for a journal of this copy.
      std::error_code failed;
      const std::filesystem::path aside = file.string() + kDamagedJournalSuffix;
      std::filesystem::rename(file, aside, failed);
      claim.journal.reset();
      context_.prompts.ShowMessage(
          this,
          QStringLiteral("前回の変更の記録が壊れていて読めませんでした。") + FileName(aside) +
              QStringLiteral(" として残してあります。"),
          QStringLiteral("注意"), MessageIcon::Warning, MessageButtons::Ok);
      if (failed) continue;
      claim = Journal::Claim(file);
      if (!claim.journal) continue;
      left = JournalContent();
    }
    if (left.HasChanges()) {
      // One ledger at a time: the changes of a further journal wait for a later start.
      if (recovered) continue;
      if (context_.prompts.ShowMessage(
              this, QStringLiteral("前回、保存されていない変更があります。復元しますか？"),
              QStringLiteral("確認"), MessageIcon::Question,
              MessageButtons::YesNo) == MessageAnswer::Yes) {
        ReturnToAdding();
        // The replayed entries are learnt on top of the suggestions of their file.
        if (!left.base.empty()) completer_->LoadFrom(left.base);
        const std::vector<JournalRecord> unapplied = document_.Recover(left, state_.categories);
        recovered = true;
        ShowUnappliedChanges(unapplied);
      }
    }
    if (own) {
      spent.push_back(std::move(claim.journal));
    } else {
      own = std::move(claim.journal);
    }
  }
  if (own) {
    document_.AttachJournal(std::move(own));
    if (notRegular) {
      context_.prompts.ShowMessage(
          this,
          FileName(*notRegular) +
              QStringLiteral(" は通常のファイルではないため、変更の記録に使いません。"),
          QStringLiteral("注意"), MessageIcon::Warning, MessageButtons::Ok);
    }
  } else {
    context_.prompts.ShowMessage(
        this,
        UnprotectedText(
            fault ? FaultReason(*fault)
                  : QStringLiteral(
                        "ほかに起動しているVelmoraが記録用のファイルをすべて使っています")),
        QStringLiteral("注意"), MessageIcon::Warning, MessageButtons::Ok);
  }
  // Only once this copy's own journal holds the recovered changes.
  for (const std::unique_ptr<Journal>& journal : spent) {
    journal->Clear();
    std::error_code ignored;
    std::filesystem::remove(journal->file(), ignored);
  }
  journalSync_ = new QTimer(this);
  journalSync_->setSingleShot(true);
  journalSync_->setInterval(kJournalSyncMilliseconds);
  connect(journalSync_, &QTimer::timeout, this, [this] { document_.SyncJournal(); });
  DocumentChanged();
  return recovered;
}

void frmMain::ShowUnappliedChanges(const std::vector<JournalRecord>& unapplied) {
  if (unapplied.empty()) return;
  QString text = QStringLiteral(
      "ファイルが変更されていたため、次の変更は対象の項目が見つからず、反映していません。");
  for (const JournalRecord& change : unapplied) {
    text += QStringLiteral("\r\n") + ChangeName(change.kind);
    if (!change.old.empty()) text += QStringLiteral(": ") + ToQString(DecodeCp932(change.old));
  }
  context_.prompts.ShowMessage(this, text, QStringLiteral("注意"), MessageIcon::Warning,
                               MessageButtons::Ok);
}

void frmMain::FollowJournal() {
  const std::optional<JournalFault> fault = document_.journalFault();
  // Said once, when the journal first misses a change; the mark stays until it is emptied.
  if (fault && !journalFaultShown_) {
    journalFaultShown_ = true;
    context_.prompts.ShowMessage(this, UnprotectedText(FaultReason(*fault)), QStringLiteral("注意"),
                                 MessageIcon::Warning, MessageButtons::Ok);
  }
  if (!fault) journalFaultShown_ = false;
  stbStatus->SetUnprotected(!document_.HasJournal() || fault.has_value());
}

}  // namespace velmora
