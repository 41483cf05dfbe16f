#pragma once

#include <QString>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/document/journal.h"
#include "core/document/ledger_document.h"
#include "core/folder/ledger_month.h"
#include "core/program/program_state.h"
#include "ui/toolkit/app_context.h"
#include "ui/toolkit/file_dialog.h"

class QWidget;

namespace velmora {

class DescriptionCompleter;

// What the file commands need of the window that shows the ledger.
class LedgerSessionView {
 public:
  // No entry stays selected; called before the document's entries are replaced.
  virtual void ReturnToAdding() = 0;
  // After every change of the document.
  virtual void DocumentChanged() = 0;
  // The description suggestions, learnt again from each ledger that is opened.
  virtual DescriptionCompleter& Suggestions() = 0;
  virtual void ShowStatusText(const QString& text) = 0;
  // The status bar's mark that changes go unrecorded.
  virtual void ShowUnprotected(bool unprotected) = 0;

 protected:
  ~LedgerSessionView() = default;
};

// The ledger open in the main window and the course of its file commands: New, Open, Save,
// Save As and exit with the questions between them, the fixed entries a new ledger is offered,
// the start-up's recovery of a crash's changes and its new month, and the journal that keeps
// the changes not yet saved. It asks
// through the prompts, over `window`, and shows through `view`; the window forwards its menu
// items here.
class LedgerSession {
 public:
  // `state` and `view` outlive the session; `cdlOpen` is the window's file dialog.
  LedgerSession(AppContext& context, const ProgramState& state, QWidget* window,
                FileDialog& cdlOpen, LedgerSessionView& view);

  LedgerDocument& document() { return document_; }
  const LedgerDocument& document() const { return document_; }

  void New();
  // Asks for the file, after the question about unsaved changes.
  void Open();
  // The Open command once its file is chosen.
  void OpenChosenFile(const QString& file);
  void Save();
  void SaveAs();
  // Adds the fixed entries dated in the ledger's month, as one change of the ledger; asks first
  // when that month holds them all already.
  void AddFixedEntries();
  // True when `ledger` is the one open, having been opened as Open opens it (after the
  // question about unsaved changes) unless it was open already.
  bool OpenLedger(const std::filesystem::path& ledger);
  // `openedByDialog`: the Open command started the load, which switches off the month check.
  void LoadFile(const QString& file, bool openedByDialog);
  // Asks whether to save unsaved entries before they are dropped; Yes saves them as Save does.
  // False when the user cancelled, or asked to save and the entries are still not saved.
  bool OfferToSave();
  // Closing: false when the user keeps the window open.
  bool ConfirmClose();
  // At start-up: offers the changes a crash left unsaved, then journals every change. True
  // when the user took them: the recovered ledger is the one open.
  bool RecoverUnsavedChanges();
  // After every change of the document: the user learns at once when the journal misses a
  // change, and the status bar shows while changes go unrecorded.
  void FollowChange();
  // At start-up, after the recovery and once the settings are read: `startupFile` (named on
  // the command line) opened as Open opens it, or else `lastLedger`, the ledger of the last
  // run, when the settings ask for it; a recovered ledger stays open in place of either. Save
  // As proposes the last ledger's folder until a ledger has a file.
  void OpenAtStart(bool recovered, const QString& startupFile, const std::u16string& lastLedger);

  LedgerMonth Today() const;
  // The month a date typed without its year is put nearest to: the month of the ledger's
  // yyyymm.vlm name, otherwise today's.
  LedgerMonth YearReference() const;

 private:
  // Writes the ledger to its file, or to `saveAs`; false when nothing was written.
  bool SaveFile(const std::optional<QString>& saveAs = std::nullopt);
  // The answers to a save that finds the file changed by another program, in the order of
  // the question's buttons.
  enum class ChangedFileAnswer { Merge, Overwrite, Cancel };
  ChangedFileAnswer AskAboutChangedFile();
  // The file read again with this run's unsaved changes put onto it, left unsaved.
  void MergeChangedFile();
  // After New: asks whether to add the fixed entries, when there are any.
  void OfferFixedEntries();
  // Lists the changes a recovery or a reload could not apply, the file having changed.
  void ShowUnappliedChanges(const std::vector<JournalRecord>& unapplied);
  void FollowJournal();

  AppContext& context_;
  const ProgramState& state_;
  QWidget* window_;
  FileDialog& cdlOpen_;
  LedgerSessionView& view_;
  LedgerDocument document_;
  // The folder of the last ledger that had a file, where Save As proposes a new one.
  std::filesystem::path ledgerFolder_;
  // The journal's failure has been told since the journal was last emptied.
  bool journalFaultShown_ = false;
};

}  // namespace velmora
