#include "core/document/ledger_document.h"

#include <optional>
#include <utility>

#include "core/encoding/cp932.h"
#include "core/files/save_file.h"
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

// The path is kept as the file system's own bytes, without conversion, so that Replay can build
// the same path from them.
JournalRecord PathRecord(JournalKind kind, const std::filesystem::path& path) {
  JournalRecord record;
  record.kind = kind;
  record.path = path.native();
  return record;
}

}  // namespace

// Leaves disk_ and the journal alone, so each caller sets them to suit the new entries. The date
// order becomes unknown and is worked out at the next PutIn. The path and the history change only
// after EndReset, so a listener asking for them during that call still gets the old ones.
void LedgerDocument::Replace(Ledger ledger, std::filesystem::path path) {
  if (listener_) listener_->BeginReset();
  ledger_ = std::move(ledger);
  inDateOrder_.reset();
  if (listener_) listener_->EndReset();
  path_ = std::move(path);
  history_.Restart();
}

void LedgerDocument::StartFrom(Ledger ledger, std::filesystem::path path,
                               std::optional<FileFingerprint> disk) {
  Replace(std::move(ledger), std::move(path));
  disk_ = disk;
  unsaved_.clear();
  if (journal_) journal_->Clear();
}

void LedgerDocument::New() { StartFrom(Ledger(), {}, std::nullopt); }

bool LedgerDocument::Open(const std::filesystem::path& file, const CategoryTable& table) {
  // Its status is taken as it is opened: a change made while the file is read is noticed at
  // the next save.
  std::optional<FileFingerprint> disk;
  std::optional<Ledger> read = ReadLedgerFile(file, table, &disk);
  if (!read) {
    New();
    return false;
  }
  StartFrom(std::move(*read), file, disk);
  return true;
}

std::optional<std::vector<JournalRecord>> LedgerDocument::Reload(const CategoryTable& table) {
  std::optional<FileFingerprint> disk;
  std::optional<Ledger> read = ReadLedgerFile(path_, table, &disk);
  if (!read) return std::nullopt;
  const std::vector<JournalRecord> changes = std::move(unsaved_);
  StartFrom(std::move(*read), std::filesystem::path(path_), disk);
  return ReplayByContent(changes);
}

DocumentSave LedgerDocument::Save(const SaveChoices& choices) {
  // Before the change on disk, which a change of the permissions is as well: the user made
  // the file read-only on purpose.
  if (IsReadOnlyFile(path_)) return DocumentSave::ReadOnly;
  if (disk_ && !choices.overwriteChangedFile) {
    // A file that has gone is written anew: there is nothing of another program's to lose.
    const std::optional<FileStatus> now = StatusAt(path_);
    if (now && *now != disk_->status) return DocumentSave::ChangedOnDisk;
  }
  return Write(choices);
}

DocumentSave LedgerDocument::SaveAs(const std::filesystem::path& file, const SaveChoices& choices) {
  if (file != path_) Rename(file);
  return Write(choices);
}

DocumentSave LedgerDocument::Write(const SaveChoices& choices) {
  // What was written, as the file stands under its name now: a change made by someone else
  // from now on is noticed at the next save.
  std::optional<FileFingerprint> fingerprint;
  // Should the program end between the replacement and the emptying of the journal, the next
  // start sees that the file holds these changes already and offers none of them again.
  const auto noteSaved = [this](const FileFingerprint& content) {
    if (!journal_ || unsaved_.empty()) return;
    JournalRecord saved = PathRecord(JournalKind::Saved, path_);
    saved.disk = JournalFingerprint(content);
    journal_->Append(std::move(saved));
    journal_->Sync();
  };
  if (choices.writeInPlace) writtenInPlace_ = path_;
  switch (WriteLedgerFile(
      path_, ledger_,
      {.backup = choices.backup, .inPlace = writtenInPlace_ == path_, .beforeReplacing = noteSaved},
      &fingerprint)) {
    case SaveResult::Saved:
      break;
    case SaveResult::NeedsInPlaceWrite:
      return DocumentSave::NeedsInPlaceWrite;
    case SaveResult::ReadOnly:
      return DocumentSave::ReadOnly;
    case SaveResult::BackupFailed:
      return DocumentSave::BackupFailed;
    case SaveResult::Failed:
      return DocumentSave::WriteFailed;
  }
  disk_ = fingerprint;
  history_.MarkSaved();
  unsaved_.clear();
  if (journal_) journal_->Clear();
  return DocumentSave::Saved;
}

// The record's index stays 0, as the place follows from the date and is found again on replay.
// Passing the ledger's size as the wanted place puts the entry behind the others of its date.
void LedgerDocument::Add(std::string_view line, std::u16string_view name) {
  Note(EntryRecord(JournalKind::Add, 0, line, name));
  EditStep step{StepKind::Add, DescriptionOf(line), {}};
  PutIn(step, ledger_.size(), line, name);
  history_.Record(std::move(step));
}

void LedgerDocument::AddAll(const std::vector<NewEntry>& entries) {
  PutInAll(entries, JournalKind::AddAll, StepKind::AddAll);
}

void LedgerDocument::Import(const std::vector<NewEntry>& entries) {
  PutInAll(entries, JournalKind::Import, StepKind::Import);
}

void LedgerDocument::PutInAll(const std::vector<NewEntry>& entries, JournalKind journalKind,
                              StepKind stepKind) {
  JournalRecord record = EntryRecord(journalKind, entries.size());
  for (const NewEntry& entry : entries) {
    record.line.append(entry.line).push_back('\n');
    record.name.append(entry.name).push_back(u'\n');
  }
  Note(std::move(record));
  EditStep step{stepKind, {}, {}};
  for (const NewEntry& entry : entries) PutIn(step, ledger_.size(), entry.line, entry.name);
  history_.Record(std::move(step));
}

void LedgerDocument::Modify(size_t index, std::string_view line, std::u16string_view name) {
  JournalRecord record = EntryRecord(JournalKind::Modify, index, line, name);
  record.old = ledger_.LineBytes(index);
  Note(std::move(record));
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
  JournalRecord record = EntryRecord(JournalKind::Delete, index);
  record.old = ledger_.LineBytes(index);
  Note(std::move(record));
  const std::string_view line = ledger_.LineBytes(index);
  EditStep step{StepKind::Delete,
                DescriptionOf(line),
                {{EntryEdit::Kind::Remove, index, std::string(line), ledger_.Name(index), {}}}};
  Apply(step.edits.back());
  history_.Record(std::move(step));
}

void LedgerDocument::PutIn(EditStep& step, size_t wanted, std::string_view line,
                           std::u16string_view name) {
  // Tests whether the answer is known, not whether it is yes: an empty optional means that nobody
  // has looked since the load or since a removal in Play.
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
  // With days 5, 3 in the file and day 4 added, the insertion at 2 gives 5, 3, 4 and the sort 3,
  // 4, 5. Undo reverses the sort to 5, 3, 4 and then removes position 2, which leaves 5, 3 again.
  Apply(step.edits.back());
  if (listener_) listener_->BeginReset();
  Permutation order = SortByDate(ledger_);
  inDateOrder_ = true;
  if (listener_) listener_->EndReset();
  step.edits.push_back({EntryEdit::Kind::Reorder, 0, {}, {}, std::move(order)});
}

std::optional<size_t> LedgerDocument::Undo() {
  // Checked before the note, so that the journal gets no Undo record without a step to take back.
  if (!NextUndo()) return std::nullopt;
  Note(EntryRecord(JournalKind::Undo, 0));
  return Play(history_.StepBack().edits, true);
}

std::optional<size_t> LedgerDocument::Redo() {
  if (!NextRedo()) return std::nullopt;
  Note(EntryRecord(JournalKind::Redo, 0));
  return Play(history_.StepForward().edits, false);
}

// Backwards, the last edit comes first and insertions and removals swap roles, as each position is
// only valid in the ledger its edit was made on. Undoing a Modify thus removes the new entry, then
// inserts the old one and returns its position; undoing an Add only removes and returns nothing.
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

// Takes insertions and removals only; any other kind would be treated as a removal. Sorts go
// through Reorder.
void LedgerDocument::Apply(const EntryEdit& edit) {
  if (edit.kind == EntryEdit::Kind::Insert) {
    Insert(edit.at, edit.line, edit.name);
  } else {
    Remove(edit.at);
  }
}

// Like Remove, does not touch inDateOrder_; PutIn and Play, which know where the position came
// from, keep it right.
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

void LedgerDocument::Rename(const std::filesystem::path& file) {
  if (!unsaved_.empty()) Note(PathRecord(JournalKind::Rename, file));
  path_ = file;
  disk_.reset();
}

void LedgerDocument::Note(JournalRecord record) {
  if (unsaved_.empty()) {
    base_ = PathRecord(JournalKind::Base, path_);
    if (disk_) base_.disk = JournalFingerprint(*disk_);
  }
  unsaved_.push_back(record);
  if (!journal_) return;
  if (unsaved_.size() == 1) journal_->Append(base_);
  journal_->Append(std::move(record));
}

void LedgerDocument::AttachJournal(std::unique_ptr<Journal> journal) {
  journal_ = std::move(journal);
  journal_->Clear();
  if (unsaved_.empty()) return;
  journal_->Append(base_);
  for (const JournalRecord& record : unsaved_) journal_->Append(record);
}

void LedgerDocument::DropJournal() {
  unsaved_.clear();
  if (journal_) journal_->Clear();
}

void LedgerDocument::SyncJournal() {
  if (journal_) journal_->Sync();
}

std::vector<JournalRecord> LedgerDocument::Recover(const JournalContent& journal,
                                                   const CategoryTable& table) {
  std::optional<FileFingerprint> disk;
  std::optional<Ledger> read =
      journal.base.empty() ? std::nullopt : ReadLedgerFile(journal.base, table, &disk);
  if (!read) disk.reset();
  // The changes were made on exactly these bytes, or on a file that was never written and is
  // still not there.
  const bool asMade =
      disk && journal.baseDisk ? SameContent(*disk, *journal.baseDisk) : !disk && !journal.baseDisk;
  // A file that has gone gives an empty ledger of its name.
  StartFrom(read ? std::move(*read) : Ledger(), journal.base, disk);
  if (!asMade) return ReplayByContent(journal.changes);
  for (const JournalRecord& record : journal.changes) {
    if (!Replay(record)) break;
  }
  return {};
}

std::vector<JournalRecord> LedgerDocument::ReplayByContent(
    const std::vector<JournalRecord>& changes) {
  // Undo and redo settle first which steps stand: those the user had not taken back. A step
  // taken back that was made before the changes started is not known here (nullptr).
  std::vector<const JournalRecord*> standing;
  std::vector<const JournalRecord*> takenBack;
  std::optional<std::filesystem::path> renamed;
  for (const JournalRecord& record : changes) {
    switch (record.kind) {
      case JournalKind::Undo:
        takenBack.push_back(standing.empty() ? nullptr : standing.back());
        if (!standing.empty()) standing.pop_back();
        break;
      case JournalKind::Redo:
        if (takenBack.empty()) break;
        if (takenBack.back()) standing.push_back(takenBack.back());
        takenBack.pop_back();
        break;
      case JournalKind::Rename:
        renamed = std::filesystem::path(record.path);
        break;
      case JournalKind::Base:
      case JournalKind::Saved:
        break;
      case JournalKind::Add:
      case JournalKind::Modify:
      case JournalKind::Delete:
      case JournalKind::AddAll:
      case JournalKind::Import:
        standing.push_back(&record);
        takenBack.clear();
        break;
    }
  }
  std::vector<JournalRecord> unapplied;
  for (const JournalRecord* record : standing) {
    if (record->kind == JournalKind::Add) {
      Add(record->line, record->name);
      continue;
    }
    if (record->kind == JournalKind::AddAll || record->kind == JournalKind::Import) {
      if (!ReplayAddAll(*record)) unapplied.push_back(*record);
      continue;
    }
    const std::optional<size_t> at = FindEntry(record->old, record->index);
    if (!at) {
      unapplied.push_back(*record);
    } else if (record->kind == JournalKind::Modify) {
      Modify(*at, record->line, record->name);
    } else {
      Delete(*at);
    }
  }
  if (renamed && *renamed != path_) Rename(*renamed);
  return unapplied;
}

std::optional<size_t> LedgerDocument::FindEntry(std::string_view line, uint64_t near) const {
  // A change of an earlier version names no entry.
  if (line.empty()) return std::nullopt;
  std::optional<size_t> found;
  uint64_t distance = 0;
  for (size_t at = 0; at < ledger_.size(); ++at) {
    if (ledger_.LineBytes(at) != line) continue;
    const uint64_t away = at > near ? at - near : near - at;
    if (found && away >= distance) break;
    found = at;
    distance = away;
  }
  return found;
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
  if (record.kind == JournalKind::Import) {
    Import(entries);
  } else {
    AddAll(entries);
  }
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
      Rename(std::filesystem::path(record.path));
      return true;
    case JournalKind::AddAll:
    case JournalKind::Import:
      return ReplayAddAll(record);
    case JournalKind::Undo:
      if (!NextUndo()) return false;
      Undo();
      return true;
    case JournalKind::Redo:
      if (!NextRedo()) return false;
      Redo();
      return true;
    case JournalKind::Saved:
      return true;
    case JournalKind::Base:
      break;
  }
  return false;
}

}  // namespace velmora
