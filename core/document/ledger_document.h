#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/categories/category_table.h"
#include "core/document/edit_history.h"
#include "core/document/journal.h"
#include "core/document/ledger_listener.h"
#include "core/files/file_fingerprint.h"
#include "core/ledger/ledger.h"
#include "core/settings/preferences.h"

namespace velmora {

// An entry to put in: the line it is stored as (CP932) and its category name.
struct NewEntry {
  std::string line;
  std::u16string name;
};

enum class DocumentSave {
  Saved,
  ChangedOnDisk,  // another program wrote the file since it was loaded or saved; nothing written
  ReadOnly,       // the file was made read-only; nothing written
  BackupFailed,   // the previous version could not be kept; nothing written
  WriteFailed,    // the old file is whole
  // No temporary file can be made in the file's folder, so the file can only be written in
  // place, which a crash on the way would leave torn; nothing written.
  NeedsInPlaceWrite,
};

struct SaveChoices {
  bool backup = Preferences{}.backup;  // keep the previous version as the .bak file
  bool overwriteChangedFile = false;   // the user agreed to write over another program's change
  // The user agreed to write the file in place: from now on it is, without asking again.
  bool writeInPlace = false;
};

// The ledger the user edits and the only owner of its state: the entries, the file they
// belong to, whether they are saved, what the file was when it was last loaded or saved, and
// the journal of the changes not yet saved. Every change goes through it; the main window only
// shows it and asks the user what an outcome needs.
//
// The entries are kept in date order once the first entry is put in; a loaded ledger keeps
// the order of its file's lines until then, so that saving it unchanged writes the same bytes.
class LedgerDocument {
 public:
  void SetListener(LedgerListener* listener) { listener_ = listener; }

  const Ledger& ledger() const { return ledger_; }
  // Empty when the ledger belongs to no file.
  const std::filesystem::path& path() const { return path_; }
  bool IsSaved() const { return history_.IsSaved(); }

  // An empty, saved ledger of no file.
  void New();
  // Replaces the entries with the file's; false when it cannot be read, which leaves New's
  // state.
  bool Open(const std::filesystem::path& file, const CategoryTable& table);
  // Writes the entries to path(), which must not be empty.
  DocumentSave Save(const SaveChoices& choices);
  // Writes to `file`, which the ledger belongs to from now on even when the write fails.
  DocumentSave SaveAs(const std::filesystem::path& file, const SaveChoices& choices);

  // The entry stored as `line` (CP932), with its category name, put in after the entries of
  // its date.
  void Add(std::string_view line, std::u16string_view name);
  // The entries put in one after the other, as one step.
  void AddAll(const std::vector<NewEntry>& entries);
  // A statement's rows put in as AddAll puts them, as one step of its own kind.
  void Import(const std::vector<NewEntry>& entries);
  // The entry at `index` replaced; the new one stands at that position among the entries of
  // its date.
  void Modify(size_t index, std::string_view line, std::u16string_view name);
  void Delete(size_t index);

  // The step Undo would take back and the one Redo would take again; nothing when there is
  // none. New, Open and a load start a new history.
  const EditStep* NextUndo() const { return history_.NextUndo(); }
  const EditStep* NextRedo() const { return history_.NextRedo(); }
  // Take back or take again the next step, if there is one. The result is the position of the
  // entry the step put in, nothing when it only removed one or there was no step.
  std::optional<size_t> Undo();
  std::optional<size_t> Redo();

  // From now on every change is journalled there; the file is emptied first and given the
  // changes not yet saved, the recovered ones included.
  void AttachJournal(std::unique_ptr<Journal> journal);
  // Rebuilds the ledger from the journal's changes. When the file they start from is on disk
  // as it was then, they are replayed onto it as they were made, and a change that no longer
  // applies ends the replay (the journal must be damaged). When the file has changed since or
  // has gone, each change is applied by what it names, as Reload does. The journal must not be
  // attached yet. The result holds the changes that no longer applied.
  std::vector<JournalRecord> Recover(const JournalContent& journal, const CategoryTable& table);
  // Reads the file again, as another program left it, and applies this run's unsaved changes
  // to it by what they name: an entry added is added, one modified or deleted is looked for by
  // its bytes (the nearest of equal entries to where it stood). The result holds the changes
  // that no longer applied, which are left out; nothing when the file cannot be read, which
  // leaves everything as it was. The ledger stays unsaved for the user to look at.
  std::optional<std::vector<JournalRecord>> Reload(const CategoryTable& table);
  // The unsaved changes are dropped on purpose: nothing to recover at the next start.
  void DropJournal();
  bool HasJournal() const { return journal_ != nullptr; }
  bool JournalNeedsSync() const { return journal_ && journal_->NeedsSync(); }
  void SyncJournal();
  // Why the journal has not kept every change since it was last emptied (at a load, New or a
  // save); nothing while it has.
  std::optional<JournalFault> journalFault() const {
    return journal_ ? journal_->fault() : std::nullopt;
  }

 private:
  void Note(JournalRecord record);
  // The ledger now belongs to `file`, which has not been written yet.
  void Rename(const std::filesystem::path& file);
  void Replace(Ledger ledger, std::filesystem::path path);
  // A new start from what was read: no unsaved changes, nothing journalled.
  void StartFrom(Ledger ledger, std::filesystem::path path, std::optional<FileFingerprint> disk);
  // Puts the entry in where the date order wants it, `wanted` being its place before sorting,
  // and adds what it did to the step, the sort of the whole ledger included when it needs one.
  void PutIn(EditStep& step, size_t wanted, std::string_view line, std::u16string_view name);
  // An insertion or removal, told to the listener.
  void Apply(const EntryEdit& edit);
  void Insert(size_t at, std::string_view line, std::u16string_view name);
  void Remove(size_t at);
  // The entries put in `order`, or back from it.
  void Reorder(const Permutation& order, bool backwards);
  // Applies the edits in order, or their opposites in reverse order; the position of the last
  // entry put in.
  std::optional<size_t> Play(const std::vector<EntryEdit>& edits, bool backwards);
  DocumentSave Write(const SaveChoices& choices);
  bool Replay(const JournalRecord& record);
  bool ReplayAddAll(const JournalRecord& record);
  std::vector<JournalRecord> ReplayByContent(const std::vector<JournalRecord>& changes);
  // The entry stored as `line` nearest to `near`; nothing when there is none.
  std::optional<size_t> FindEntry(std::string_view line, uint64_t near) const;
  void PutInAll(const std::vector<NewEntry>& entries, JournalKind journalKind, StepKind stepKind);

  Ledger ledger_;
  std::filesystem::path path_;
  // What the file was at the last load or save; nothing when it has not been read or written
  // at this path.
  std::optional<FileFingerprint> disk_;
  EditHistory history_;
  // The file the user agreed to write in place; empty while there is none.
  std::filesystem::path writtenInPlace_;
  // Known to be in date order, so that putting an entry in needs only a binary search.
  // Asked at the first entry put in, not at every load, so that a load never waits for it.
  std::optional<bool> inDateOrder_ = true;
  LedgerListener* listener_ = nullptr;
  std::unique_ptr<Journal> journal_;
  // The changes since the last load or save, as the journal records them; a reload after
  // another program's change applies them again.
  std::vector<JournalRecord> unsaved_;
  // The file those changes start from and what it was then.
  JournalRecord base_;
};

}  // namespace velmora
