#include <QTimer>

#include "core/document/journal.h"
#include "ui/main/frm_main.h"

namespace velmora {

namespace {

constexpr char kJournalFileName[] = "vlm.journal";
// A power loss may take the changes of about this long with it.
constexpr int kJournalSyncMilliseconds = 1000;

}  // namespace

void frmMain::RecoverUnsavedChanges() {
  const std::filesystem::path journal = SettingsFile().parent_path() / kJournalFileName;
  const JournalContent left = ReadJournal(journal);
  size_t keep = 0;
  if (left.HasChanges()) {
    if (context_.prompts.ShowMessage(
            this, QStringLiteral("前回、保存されていない変更があります。復元しますか？"),
            QStringLiteral("確認"), MessageIcon::Question,
            MessageButtons::YesNo) == MessageAnswer::Yes) {
      ReturnToAdding();
      document_.Recover(left, table_);
      keep = left.wholeBytes;
    }
  }
  document_.AttachJournal(journal, keep);
  journalSync_ = new QTimer(this);
  journalSync_->setSingleShot(true);
  journalSync_->setInterval(kJournalSyncMilliseconds);
  connect(journalSync_, &QTimer::timeout, this, [this] { document_.SyncJournal(); });
  DocumentChanged();
}

}  // namespace velmora
