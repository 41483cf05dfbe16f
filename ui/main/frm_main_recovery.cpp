#include <QTimer>

#include "core/document/journal.h"
#include "core/program/program_files.h"
#include "ui/main/description_completer.h"
#include "ui/main/frm_main.h"

namespace velmora {

namespace {

// A power loss may take the changes of about this long with it.
constexpr int kJournalSyncMilliseconds = 1000;

}  // namespace

void frmMain::RecoverUnsavedChanges() {
  const std::filesystem::path file = context_.facts.Files().JournalFile();
  // Another running copy of the program keeps its own changes there: they are not this one's
  // to offer, and this copy goes without a journal.
  std::unique_ptr<Journal> journal = Journal::Claim(file);
  if (journal) {
    const JournalContent left = ReadJournal(file);
    size_t keep = 0;
    if (left.HasChanges() &&
        context_.prompts.ShowMessage(
            this, QStringLiteral("前回、保存されていない変更があります。復元しますか？"),
            QStringLiteral("確認"), MessageIcon::Question,
            MessageButtons::YesNo) == MessageAnswer::Yes) {
      ReturnToAdding();
      // The replayed entries are learnt on top of the suggestions of their file.
      if (!left.base.empty()) completer_->LoadFrom(left.base);
      document_.Recover(left, table_);
      // The replayed records still describe the unsaved changes.
      keep = left.wholeBytes;
    }
    journal->KeepFirst(keep);
    document_.AttachJournal(std::move(journal));
  }
  journalSync_ = new QTimer(this);
  journalSync_->setSingleShot(true);
  journalSync_->setInterval(kJournalSyncMilliseconds);
  connect(journalSync_, &QTimer::timeout, this, [this] { document_.SyncJournal(); });
  DocumentChanged();
}

}  // namespace velmora
