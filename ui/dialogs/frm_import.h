#pragma once

#include <QDialog>
#include <QString>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/categories/category_table.h"
#include "core/folder/ledger_month.h"
#include "core/import/csv_rows.h"
#include "core/import/import_preview.h"
#include "core/import/named_entries.h"
#include "core/import/prepared_statement.h"
#include "core/import/statement_encoding.h"
#include "ui/toolkit/app_context.h"

class QCheckBox;
class QComboBox;
class QScrollArea;
class QLabel;
class QMenu;
class QPushButton;
class QTableView;

namespace velmora {

class ImportRowsModel;

// What the import window needs besides the statement: the categories and the ledgers the rows
// go to. The rules and the remembered layouts are among the program's files.
struct ImportPlace {
  const CategoryTable& table;
  const TargetLedgers& targets;
  LedgerMonth yearReference;  // as the main window's date box takes it
  LedgerMonth thisMonth;      // the history ends with it
};

// "明細の取り込み": a card or bank statement read into rows, each with its date, description,
// amount, category, the ledger it goes to and why it is unticked. The user may change the
// encoding, each column's role, a row's description and category, and the ticks; 取り込む
// accepts the window with the ticked rows, which the caller then puts into their ledgers.
class frmImport : public QDialog {
 public:
  // A CSV statement or a QIF, by its bytes.
  frmImport(AppContext& context, const QString& statementName, std::string bytes,
            const ImportPlace& place, QWidget* parent = nullptr);
  // The same, read already with the setting it was compared with (ReadImportSetting): a large
  // statement is made ready off the window thread.
  frmImport(AppContext& context, const QString& statementName, std::string bytes,
            ImportSetting setting, PreparedStatement prepared, const ImportPlace& place,
            QWidget* parent = nullptr);
  // An OFX statement, read already: its encoding was the library's to tell.
  frmImport(AppContext& context, const QString& statementName, NamedEntries ofx,
            const ImportPlace& place, QWidget* parent = nullptr);
  ~frmImport() override;

  // True when at least one row of the statement reads as an entry.
  bool HasEntries() const;
  // The rows as the user left them.
  const std::vector<ImportRow>& Rows() const;

 private:
  // The controls, with the setting's default categories chosen; no rows yet.
  frmImport(AppContext& context, const QString& statementName, std::string bytes,
            ImportSetting setting, const ImportPlace& place, QWidget* parent);
  // Runs `rebuild` at once for a small statement; for a large one on the worker of
  // frmReadProgress, so that the window keeps painting. False when the user cancelled it.
  bool Rebuild(const std::function<void()>& rebuild);
  // Decodes the statement again by the encoding chosen, takes the remembered or guessed
  // layout of its header and shows its preview; false when cancelled, the rows left as shown.
  bool ReadStatement();
  void ShowStatement(PreparedStatement prepared);
  // Reads the rows again by the layout shown; false when cancelled, the rows left as shown.
  bool Preview();
  void ShowPreview(ImportPreview preview);
  // The widths of the columns and the window's size, once the first rows are shown.
  void FitToRows();
  void ShowRoles();
  void ShowCounts();
  QString TargetName(LedgerMonth month);
  void SaveRule(int row);
  bool WriteRules(const std::vector<ImportRule>& rules);
  // Keeps the layout of the statement's header and the default categories for next time.
  void RememberChoices();
  void cmdImport_Click();
  void cmdUnreadable_Click();

  AppContext& context_;
  std::string bytes_;
  const ImportPlace& place_;
  ImportSetting setting_;
  std::vector<CsvRow> rows_;
  StatementLayout layout_;
  // The rows of a CSV statement that read as no entry; a QIF's are only counted.
  std::vector<size_t> unreadable_;
  size_t unreadableCount_ = 0;
  // The entries of a QIF or OFX, which need no layout.
  std::optional<NamedEntries> named_;
  std::map<LedgerMonth, QString> targetNames_;
  // The encoding of the rows shown, which a cancelled read leaves chosen.
  int shownEncoding_ = 0;
  ImportRowsModel* model_;

  QLabel* lblFile;
  QComboBox* cmbEncoding;
  QLabel* lblLayout;
  QScrollArea* roleScroll_;
  std::vector<QComboBox*> cmbRoles;
  QTableView* grdRows;
  QMenu* mnuRow;
  QAction* mnuSaveRule;
  QComboBox* cmbDefaultOut;
  QComboBox* cmbDefaultIn;
  QCheckBox* chkSaveRules;
  QPushButton* cmdUnreadable;
  QLabel* lblCounts;
  QPushButton* cmdImport;
  QPushButton* cmdCancel;
};

}  // namespace velmora
