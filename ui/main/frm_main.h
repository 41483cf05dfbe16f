#pragma once

#include <QIcon>
#include <QMainWindow>
#include <QMargins>
#include <QRect>
#include <QString>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/balance/carry_over_chains.h"
#include "core/document/ledger_document.h"
#include "core/import/statement_file.h"
#include "core/program/program_state.h"
#include "core/search/ledger_search.h"
#include "core/settings/settings_file.h"
#include "core/tasks/background_worker.h"
#include "ui/main/ledger_session.h"
#include "ui/toolkit/app_context.h"
#include "ui/toolkit/file_dialog.h"

class QAction;
class QComboBox;
class QDragEnterEvent;
class QDropEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;

namespace velmora {

struct WarningText;
enum class PrintWay;

class DescriptionCompleter;
class EntryListModel;
class frmHelp;
class frmSearch;
class frmTransition;
class ReportListView;
class StatusPanels;

// The start-up window: the list of entries with the input frame beside it and the menu bar with
// the file commands. Its start-up fills the program's state that the other windows read. It
// lives for the whole run; closing it ends the program.
class frmMain : public QMainWindow, private LedgerSessionView {
  Q_OBJECT
 public:
  // Builds the window and runs the start-up (InitForm, then the offer of changes a crash left
  // unsaved, then LoadSettings); a `startupFile` (named on the command line) is then opened as
  // the Open command opens a file, in place of the automatic load, unless a recovered ledger
  // is open (see LedgerSession::OpenAtStart). Any message of the
  // start-up is shown before the caller shows the window. `mainIcon` is the version dialog's
  // picture; the title bar shows the application's icon, as every other window does.
  // `state` outlives the window.
  frmMain(AppContext& context, ProgramState& state, const QIcon& mainIcon,
          const QString& startupFile = QString(), QWidget* parent = nullptr);
  ~frmMain() override;

  // Rebuilds the category table and cmbCode from the category code file. The category editor
  // calls it when it closes.
  void LoadCode();

  // The current ledger file, "" when there is none; the report windows show it first.
  QString strSaveFilePath() const;
  // The list is as it was when it was last loaded, saved or started empty.
  bool flgSaved() const { return document_.IsSaved(); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  // A statement file dropped onto the window is imported.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void BuildMenu();

  void InitForm();
  // Without a category file: explains categories and offers the household set, written at
  // once, or an empty editor.
  void OfferStandardCategories();
  // The preferences and the window's placement as the settings file has them; the ledger of
  // the last run is the answer.
  std::u16string LoadSettings();
  void SaveSettings();

  void cmdAdd_Click();
  void cmdDelete_Click();
  // The input frame follows the selected entry (1-based), or adds while none (0) is selected.
  void ShowSelectedEntry(int index);
  void mnuNew_Click();
  void mnuOpen_Click();
  void mnuSave_Click();
  void mnuSaveAs_Click();
  void mnuEnd_Click();
  void mnuSum_Click();
  void mnuTransition_Click();
  void mnuPercentage_Click();
  void mnuCodeEdit_Click();
  void mnuSetting_Click();
  void mnuHelp_Click();
  void mnuVersion_Click();
  void mnuAddFixed_Click();
  void mnuFixedEdit_Click();
  void mnuExportCsv_Click();
  void mnuYearly_Click();
  void mnuBudgetReport_Click();
  void mnuBudgetEdit_Click();
  void mnuBalance_Click();
  void mnuSearch_Click();
  // A result of the search window: its month's ledger opened as Open opens it (after the
  // question about unsaved changes), unless that ledger is open, and its entry shown.
  void OpenSearchHit(const std::filesystem::path& ledger, const SearchHit& hit);
  // The print commands ask what to print, then print, preview or write it as a PDF.
  void RunPrintCommand(PrintWay way);
  void mnuImport_Click();
  void mnuRulesEdit_Click();
  // Reads the statement file, shows it in the import window and puts the rows the user
  // ticked into the ledgers of their months. A large file is read and made ready for the
  // window off the window thread while a window shows the progress and offers キャンセル.
  void ImportStatement(const QString& file);
  // The folder of months the rows go to: the open ledger's, or one the user chooses for a
  // ledger without a file; nothing when the user cancelled.
  std::optional<std::filesystem::path> ImportFolder();

  void ShowInputMessage(const WarningText& warning);
  // No entry selected, and so adding mode.
  void ReturnToAdding() override;
  // Adding mode: cmdAdd shows "追加", cmdDelete is disabled and intEditIndex is 0.
  void SetAddingMode();
  // Ready for the next entry: first category, empty description and amount, focus in txtDate.
  void ResetInputFrame();
  // An entry whose description of `length` units is longer than txtContents holds is not put
  // into the frame: the user is told, and only deleting it is offered. False for any other.
  bool RefuseLongDescription(size_t length);
  // After every change of the document: the history items and the status text follow, and the
  // journal reaches the disk within a second, so that it survives a power loss.
  void DocumentChanged() override;
  // The list's 残高 starts from what the ledger's month takes over: worked out on the worker,
  // since it reads every month before, and handed to the list when it is known.
  void AskCarryOver();
  // The journal reaches the disk within a second of a change.
  void StartJournalSync();
  DescriptionCompleter& Suggestions() override { return *completer_; }
  void ShowStatusText(const QString& text) override;
  void ShowUnprotected(bool unprotected) override;
  void BuildHistory();
  void mnuUndo_Click();
  void mnuRedo_Click();
  // The entry an undo or redo put in selected, and so shown in the frame.
  void ShowChangedEntry(std::optional<size_t> entry);
  // The undo and redo items say what they would do, and are disabled when there is nothing.
  void ShowHistory();
  // Lays the controls out by the inner size, or springs back to the least outer size.
  void FollowSize();
  void ApplyPlacement(const WindowPlacement& placement);
  WindowPlacement CurrentPlacement() const;
  void FitRestoredPlacementToFrame();
  // The window manager's frame around the window, none while the platform's report of it
  // cannot be a frame; the outer rectangle is the inner one with that frame.
  QMargins FrameMargins() const;
  QRect OuterGeometry() const;
  // The user took a suggested description: it and its category fill the input frame.
  void TakeSuggestion(const QString& description, const QString& code);
  // The entries the CSV export writes: those of the list, unsaved ones included.
  std::string EntriesAsCsv() const;

  AppContext& context_;
  ProgramState& state_;
  QIcon mainIcon_;
  LedgerSession session_;
  // The session's document, which the window shows and edits.
  LedgerDocument& document_;
  // 0: the input frame adds an entry; k: it modifies the entry at list position k. Wider than
  // a 16-bit count, since a ledger of a million entries must stay editable.
  int intEditIndex_ = 0;
  // The minimized or maximized state that the settings restore at the first showing.
  Qt::WindowState restoredState_ = Qt::WindowNoState;
  // The restored outer placement, while the window manager has not yet told the frame.
  std::optional<QRect> restoredOuter_;
  QTimer* journalSync_ = nullptr;
  EntryListModel* entries_;
  DescriptionCompleter* completer_ = nullptr;
  // The balance carried over, kept from one opening of a report to the next.
  CarryOverChains carryOvers_;
  // The ledger whose carry-over the list was last given or is waiting for, and the latest ask,
  // so that an answer for another ledger is dropped.
  std::filesystem::path carryOverAskedFor_;
  int carryOverAsk_ = 0;
  BackgroundWorker carryOverWorker_;
  // The trend chart remembers the file it last showed from one opening to the next.
  frmTransition* transition_ = nullptr;
  // The manual stays open beside the main window; F1 brings the same window back.
  frmHelp* help_ = nullptr;
  // The search stays open beside the main window, keeping its query between showings.
  frmSearch* search_ = nullptr;

  ReportListView* lvList;
  QGroupBox* Frame1;
  QLabel* Label1;
  QLineEdit* txtDate;
  QLabel* Label2;
  QComboBox* cmbCode;
  QLabel* Label3;
  QLineEdit* txtContents;
  QLabel* Label4;
  QLineEdit* txtPrice;
  QPushButton* cmdAdd;
  QPushButton* cmdDelete;
  StatusPanels* stbStatus;
  FileDialog cdlOpen;

  QMenu* mnuFile;
  QAction* mnuNew;
  QAction* mnuOpen;
  QAction* mnuSave;
  QAction* mnuSaveAs;
  QAction* mnuExportCsv;
  QAction* mnuImport;
  QAction* mnuPrint;
  QAction* mnuPrintPreview;
  QAction* mnuExportPdf;
  QAction* mnuEnd;
  QMenu* mnuHistory;
  QAction* mnuUndo;
  QAction* mnuRedo;
  QMenu* mnuCommand;
  QAction* mnuSum;
  QAction* mnuTransition;
  QAction* mnuPercentage;
  QAction* mnuAddFixed;
  QAction* mnuYearly;
  QAction* mnuBudgetReport;
  QAction* mnuSearch;
  QMenu* mnuEdit;
  QAction* mnuCodeEdit;
  QAction* mnuSetting;
  QAction* mnuFixedEdit;
  QAction* mnuBudgetEdit;
  QAction* mnuRulesEdit;
  QAction* mnuBalance;
  QMenu* mnuHelpButton;
  QAction* mnuHelp;
  QAction* mnuVersion;
};

}  // namespace velmora
