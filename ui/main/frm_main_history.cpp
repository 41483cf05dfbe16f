#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <filesystem>

#include "ui/main/frm_main.h"
#include "ui/main/typing_undo_filter.h"
#include "ui/toolkit/qt_text.h"
#include "ui/toolkit/report_list_view.h"
#include "ui/toolkit/status_panels.h"

namespace velmora {

namespace {

// A power loss may take the changes of about this long with it.
constexpr int kJournalSyncMilliseconds = 1000;

// "取り込み (28 件)": an import is known by how many entries it put in.
QString ImportName(const EditStep& step) {
  const auto inserts =
      std::count_if(step.edits.begin(), step.edits.end(),
                    [](const EntryEdit& edit) { return edit.kind == EntryEdit::Kind::Insert; });
  return QStringLiteral("取り込み (%1 件)").arg(inserts);
}

QString StepName(const EditStep& step) {
  switch (step.kind) {
    case StepKind::Add:
      return QStringLiteral("追加");
    case StepKind::Modify:
      return QStringLiteral("修正");
    case StepKind::Delete:
      return QStringLiteral("削除");
    case StepKind::AddAll:
      return QStringLiteral("定例項目の追加");
    case StepKind::Import:
      return ImportName(step);
  }
  return {};
}

// "元に戻す(追加: スーパー)(&U)": the item says which step it would take back or take again,
// and keeps its access key at the end.
void ShowStep(QAction* item, const QString& caption, const QString& key, const EditStep* step) {
  item->setEnabled(step != nullptr);
  if (!step) {
    item->setText(caption + key);
    return;
  }
  const QString what = step->description.empty()
                           ? StepName(*step)
                           : StepName(*step) + QStringLiteral(": ") + ToQString(step->description);
  item->setText(caption + QStringLiteral("(") + what + QStringLiteral(")") + key);
}

// As desktop editors name their document: "202612.vlm - Velmora", "*202612.vlm - Velmora" while
// it is not saved, and the program's name alone while the ledger has no file.
QString WindowTitle(const std::filesystem::path& ledger, bool saved) {
  const QString program = QStringLiteral("Velmora");
  if (ledger.empty()) return program;
  const QString name = PathToQString(ledger.filename());
  return (saved ? QString() : QStringLiteral("*")) + name + QStringLiteral(" - ") + program;
}

}  // namespace

// Needs the menu bar and the text boxes to exist already: the new menu is inserted in front of
// mnuCommand, and the typing filter is installed on three of the boxes.
void frmMain::BuildHistory() {
  mnuHistory = new QMenu(QStringLiteral("編集(&D)"), this);
  mnuHistory->setObjectName(QStringLiteral("mnuHistory"));
  menuBar()->insertMenu(mnuCommand->menuAction(), mnuHistory);
  mnuUndo = mnuHistory->addAction(QStringLiteral("元に戻す"));
  mnuUndo->setObjectName(QStringLiteral("mnuUndo"));
  mnuUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  mnuRedo = mnuHistory->addAction(QStringLiteral("やり直し"));
  mnuRedo->setObjectName(QStringLiteral("mnuRedo"));
  mnuRedo->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  connect(mnuUndo, &QAction::triggered, this, &frmMain::mnuUndo_Click);
  connect(mnuRedo, &QAction::triggered, this, &frmMain::mnuRedo_Click);

  auto* typing = new TypingUndoFilter(this);
  // Without the filter, a box would take Ctrl+Z even with no typing to undo, and the menu shortcut
  // would not fire.
  for (QLineEdit* box : {txtDate, txtContents, txtPrice}) box->installEventFilter(typing);
  ShowHistory();
}

// The frame leaves the entry it showed before the list changes, so that it never shows one
// that the step took out or moved.
void frmMain::mnuUndo_Click() {
  ReturnToAdding();
  ShowChangedEntry(document_.Undo());
}

void frmMain::mnuRedo_Click() {
  ReturnToAdding();
  ShowChangedEntry(document_.Redo());
}

void frmMain::ShowChangedEntry(std::optional<size_t> entry) {
  if (entry) {
    const int index = static_cast<int>(*entry) + 1;
    lvList->SelectIndex(index);
    lvList->scrollTo(lvList->model()->index(index - 1, 0));
  }
  DocumentChanged();
}

void frmMain::ShowHistory() {
  ShowStep(mnuUndo, QStringLiteral("元に戻す"), QStringLiteral("(&U)"), document_.NextUndo());
  ShowStep(mnuRedo, QStringLiteral("やり直し"), QStringLiteral("(&R)"), document_.NextRedo());
}

void frmMain::StartJournalSync() {
  journalSync_ = new QTimer(this);
  journalSync_->setSingleShot(true);
  journalSync_->setInterval(kJournalSyncMilliseconds);
  connect(journalSync_, &QTimer::timeout, this, [this] { document_.SyncJournal(); });
}

void frmMain::DocumentChanged() {
  // "保存しました" stands only while it is true, whatever change took the ledger from its save.
  if (!flgSaved()) stbStatus->SetMessageText(QString());
  setWindowTitle(WindowTitle(document_.path(), flgSaved()));
  ShowHistory();
  session_.FollowChange();
  if (document_.path() != carryOverAskedFor_) AskCarryOver();
  if (journalSync_ && document_.JournalNeedsSync() && !journalSync_->isActive()) {
    journalSync_->start();
  }
}

}  // namespace velmora
