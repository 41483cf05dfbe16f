#include "core/document/ledger_document.h"

#include <optional>
#include <utility>

#include "core/encoding/cp932.h"
#include "core/files/backup_file.h"
#include "core/files/deferred_release.h"
#include "core/ledger/entry.h"
#include "core/ledger/entry_order.h"
#include "core/ledger/ledger_file.h"

namespace velmora {
namespace {

std::string_view DateOf(std::string_view line) {
  return CutEntryLine(line, FindEntryCommas(line)).date;
}

std::u16string DescriptionOf(std::string_view line) {
  return DecodeCp932(CutEntryLine(line, FindEntryCommas(line)).description);
}

JournalRecord EntryRecord(JournalKind kind, size_t index, std::string_view line = {},
                          std::u16string_view name = {}) {
  JournalRecord record;
  record.kind = kind;
  record.index = index;
  record.line = line;
  record.name = name;
  return record;
}

JournalRecord PathRecord(JournalKind kind, const std::filesystem::path& path) {
  JournalRecord record;
  record.kind = kind;
  record.path = path.native();
  return record;
}

}  // namespace

void LedgerDocument::Replace(Ledger ledger, std::filesystem::path path) {
  if (listener_) listener_->BeginReset();
  ledger_ = std::move(ledger);
  inDateOrder_.reset();
  if (listener_) listener_->EndReset();
  path_ = std::move(path);
  history_.Restart();
}

void LedgerDocument::New() {
  Replace(Ledger(), {});
  disk_.reset();
  if (journal_) journal_->Clear();
}

bool LedgerDocument::Open(const std::filesystem::path& file, const CategoryTable& table) {
  // Its status is taken as it is opened: a change made while the file is read is noticed at
  // the next save.
  std::optional<FileFingerprint> disk;
  std::optional<Ledger> read = ReadLedgerFile(file, table, &disk);
  if (journal_) journal_->Clear();
  if (!read) {
    New();
    return false;
  }
  Replace(std::move(*read), file);
  disk_ = disk;
  return true;
}

DocumentSave LedgerDocument::Save(const SaveChoices& choices) {
  if (disk_ && !choices.overwriteChangedFile) {
    // A file that has gone is written anew: there is nothing of another program's to lose.
    const std::optional<FileStatus> now = StatusAt(path_);
    if (now && *now != disk_->status) return DocumentSave::ChangedOnDisk;
  }
  return Write(choices);
}

DocumentSave LedgerDocument::SaveAs(const std::filesystem::path& file, const SaveChoices& choices) {
  if (file != path_) {
    if (journal_ && !journal_->empty()) Note(PathRecord(JournalKind::Rename, file));
    path_ = file;
    disk_.reset();
  }
  return Write(choices);
}

DocumentSave LedgerDocument::Write(const SaveChoices& choices) {
  // The backup is made once the new content is durable, just before it replaces the old; the
  // backup it replaces is let go of once the save is done.
  std::optional<DeferredRelease> previousBackup;
  bool backupFailed = false;
  const auto keepBackup = [this, &backupFailed, &previousBackup] {
    backupFailed = KeepBackup(path_, previousBackup) == BackupOutcome::Failed;
    return !backupFailed;
  };
  // What was written, as the file stands under its name now: a change made by someone else
  // from now on is noticed at the next save.
  std::optional<FileFingerprint> fingerprint;
  const SaveOutcome written = WriteLedgerFile(
      path_, ledger_, choices.backup ? keepBackup : std::function<bool()>(), &fingerprint);
  if (backupFailed) return DocumentSave::BackupFailed;
  if (written != SaveOutcome::Saved) return DocumentSave::WriteFailed;
  disk_ = fingerprint;
  history_.MarkSaved();
  if (journal_) journal_->Clear();
  return DocumentSave::Saved;
}

void LedgerDocument::Add(std::string_view line, std::u16string_view name) {
  Note(EntryRecord(JournalKind::Add, 0, line, name));
  EditStep step{StepKind::Add, DescriptionOf(line), {}};
  PutIn(step, ledger_.size(), line, name);
  history_.Record(std::move(step));
}

void LedgerDocument::AddAll(const std::vector<NewEntry>& entries) {
  JournalRecord record = EntryRecord(JournalKind::AddAll, entries.size());
  for (const NewEntry& entry : entries) {
    record.line.append(entry.line).push_back('\n');
    record.name.append(entry.name).push_back(u'\n');
  }
  Note(std::move(record));
  EditStep step{StepKind::AddAll, {}, {}};
  for (const NewEntry& entry : entries) PutIn(step, ledger_.size(), entry.line, entry.name);
  history_.Record(std::move(step));
}

void LedgerDocument::Modify(size_t index, std::string_view line, std::u16string_view name) {
  Note(EntryRecord(JournalKind::Modify, index, line, name));
  EditStep step{StepKind::Modify, DescriptionOf(line), {}};
  step.edits.push_back({EntryEdit::Kind::Remove,
                        index,
                        std::string(ledger_.LineBytes(index)),
                        ledger_.Name(index),
                        {}});
  Apply(step.edits.back());
  PutIn(step, index, line, name);
  history_.Record(std::move(step));
}

void LedgerDocument::Delete(size_t index) {
  Note(EntryRecord(JournalKind::Delete, index));
  const std::string_view line = ledger_.LineBytes(index);
  EditStep step{StepKind::Delete,
                DescriptionOf(line),
                {{EntryEdit::Kind::Remove, index, std::string(line), ledger_.Name(index), {}}}};
  Apply(step.edits.back());
  history_.Record(std::move(step));
}

void LedgerDocument::PutIn(EditStep& step, size_t wanted, std::string_view line,
                           std::u16string_view name) {
  if (!inDateOrder_) inDateOrder_ = IsInDateOrder(ledger_);
  if (*inDateOrder_) {
    step.edits.push_back({EntryEdit::Kind::Insert,
                          DatedPosition(ledger_, DateOf(line), wanted),
                          std::string(line),
                          std::u16string(name),
                          {}});
    Apply(step.edits.back());
    return;
  }
  // The first entry put into a ledger loaded out of date order sorts it all; the entry is put
  // in first as any other, so that a listener learns of it, and the sort's order is kept so
  // that an undo gives back the file's order.
  step.edits.push_back(
      {EntryEdit::Kind::Insert, wanted, std::string(line), std::u16string(name), {}});
  Apply(step.edits.back());
  if (listener_) listener_->BeginReset();
  Permutation order = SortByDate(ledger_);
  inDateOrder_ = true;
  if (listener_) listener_->EndReset();
  step.edits.push_back({EntryEdit::Kind::Reorder, 0, {}, {}, std::move(order)});
}

std::optional<size_t> LedgerDocument::Undo() {
  if (!NextUndo()) return std::nullopt;
  Note(EntryRecord(JournalKind::Undo, 0));
  return Play(history_.StepBack().edits, true);
}

std::optional<size_t> LedgerDocument::Redo() {
  if (!NextRedo()) return std::nullopt;
  Note(EntryRecord(JournalKind::Redo, 0));
  return Play(history_.StepForward().edits, false);
}

std::optional<size_t> LedgerDocument::Play(const std::vector<EntryEdit>& edits, bool backwards) {
  std::optional<size_t> putIn;
  for (size_t i = 0; i < edits.size(); ++i) {
    const EntryEdit& edit = edits[backwards ? edits.size() - 1 - i : i];
    if (edit.kind == EntryEdit::Kind::Reorder) {
      Reorder(edit.order, backwards);
      // The entry put in before the sort moved with it.
      if (putIn) putIn = PositionAfter(edit.order, *putIn);
      continue;
    }
    EntryEdit::Kind kind = edit.kind;
    if (backwards) {
      kind = kind == EntryEdit::Kind::Insert ? EntryEdit::Kind::Remove : EntryEdit::Kind::Insert;
    }
    if (kind == EntryEdit::Kind::Insert) {
      Insert(edit.at, edit.line, edit.name);
      // An entry given back where it stood may stand out of date order again.
      if (inDateOrder_ == true && !InDateOrderAround(ledger_, edit.at)) inDateOrder_ = false;
      putIn = edit.at;
    } else {
      Remove(edit.at);
      // It may have been the one entry out of date order: asked again at the next put in.
      if (inDateOrder_ == false) inDateOrder_.reset();
      putIn.reset();
    }
  }
  return putIn;
}

void LedgerDocument::Apply(const EntryEdit& edit) {
  if (edit.kind == EntryEdit::Kind::Insert) {
    Insert(edit.at, edit.line, edit.name);
  } else {
    Remove(edit.at);
  }
}

void LedgerDocument::Insert(size_t at, std::string_view line, std::u16string_view name) {
  if (listener_) listener_->BeginInsert(at);
  ledger_.Insert(at, line, name);
  if (listener_) listener_->EndInsert();
}

void LedgerDocument::Remove(size_t at) {
  if (listener_) listener_->BeginRemove(at);
  ledger_.Remove(at);
  if (listener_) listener_->EndRemove();
}

void LedgerDocument::Reorder(const Permutation& order, bool backwards) {
  if (listener_) listener_->BeginReset();
  if (backwards) {
    ledger_.Reorder(Inverse(order));
    // Back in the order of the file, which was not the date order.
    inDateOrder_ = false;
  } else {
    ledger_.Reorder(order);
    inDateOrder_ = true;
  }
  if (listener_) listener_->EndReset();
}

void LedgerDocument::Note(JournalRecord record) {
  if (!journal_) return;
  if (journal_->empty()) journal_->Append(PathRecord(JournalKind::Base, path_));
  journal_->Append(record);
}

void LedgerDocument::DropJournal() {
  if (journal_) journal_->Clear();
}

void LedgerDocument::SyncJournal() {
  if (journal_) journal_->Sync();
}

void LedgerDocument::Recover(const JournalContent& journal, const CategoryTable& table) {
  if (journal.base.empty() || !Open(journal.base, table)) {
    Replace(Ledger(), journal.base);
    disk_.reset();
  }
  for (const JournalRecord& record : journal.changes) {
    if (!Replay(record)) break;
  }
}

bool LedgerDocument::ReplayAddAll(const JournalRecord& record) {
  std::vector<NewEntry> entries;
  std::string_view lines = record.line;
  std::u16string_view names = record.name;
  while (!lines.empty() && !names.empty()) {
    const size_t lineEnd = lines.find('\n');
    const size_t nameEnd = names.find(u'\n');
    if (lineEnd == std::string_view::npos || nameEnd == std::u16string_view::npos) return false;
    entries.push_back(
        {std::string(lines.substr(0, lineEnd)), std::u16string(names.substr(0, nameEnd))});
    lines.remove_prefix(lineEnd + 1);
    names.remove_prefix(nameEnd + 1);
  }
  if (!lines.empty() || !names.empty() || entries.size() != record.index) return false;
  AddAll(entries);
  return true;
}

bool LedgerDocument::Replay(const JournalRecord& record) {
  switch (record.kind) {
    case JournalKind::Add:
      Add(record.line, record.name);
      return true;
    case JournalKind::Modify:
      if (record.index >= ledger_.size()) return false;
      Modify(record.index, record.line, record.name);
      return true;
    case JournalKind::Delete:
      if (record.index >= ledger_.size()) return false;
      Delete(record.index);
      return true;
    case JournalKind::Rename:
      path_ = std::filesystem::path(record.path);
      disk_.reset();
      return true;
    case JournalKind::AddAll:
      return ReplayAddAll(record);
    case JournalKind::Undo:
      if (!NextUndo()) return false;
      Undo();
      return true;
    case JournalKind::Redo:
      if (!NextRedo()) return false;
      Redo();
      return true;
    case JournalKind::Base:
      break;
  }
  return false;
}

}  // namespace velmora
