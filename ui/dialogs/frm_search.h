#pragma once

#include <QDialog>
#include <QString>
#include <filesystem>
#include <functional>

#include "core/categories/category_table.h"
#include "core/search/ledger_search.h"
#include "core/tasks/background_worker.h"
#include "ui/toolkit/app_context.h"
#include "ui/toolkit/file_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace velmora {

class ReportListView;
class SearchResultsModel;

// "検索": the entries of every month of a folder that hold the words typed, in a category, an
// amount range and a span of months. The months are read off the window thread, newest first,
// and what each gives shows at once; a new search stops the one that runs. A double-click (or
// Enter) on a result hands it to the main window, which opens its month and shows the entry.
class frmSearch : public QDialog {
  Q_OBJECT
 public:
  using OpenHit = std::function<void(const std::filesystem::path& ledger, const SearchHit& hit)>;

  // `table` names the categories and lists them in 区分; it outlives the window.
  frmSearch(AppContext& context, const CategoryTable& table, OpenHit openHit,
            QWidget* parent = nullptr);
  ~frmSearch() override;

  // Looks in the folder of `ledgerPath`, unless the user chose a folder here before.
  void Open(const QString& ledgerPath);

 private:
  void FillCategories();
  void FillMonths();
  void SetFolder(const QString& folder);
  void Search();
  void ShowMonth(int generation, MonthSearched month);
  void ShowSummary();
  // Hands the row's hit to the main window; -1, no row yet, opens the first one to come.
  void OpenResult(int row);

  void cmdFolder_Click();
  void cmdCsv_Click();

  AppContext& context_;
  const CategoryTable& table_;
  OpenHit openHit_;
  QString folder_;
  bool folderChosen_ = false;
  FileDialog cdlFolder;
  FileDialog cdlSave;
  SearchResultsModel* results_;
  SearchTotals totals_;
  QStringList unreadable_;
  int generation_ = 0;
  bool searching_ = false;
  // Enter was pressed on the list before the search had found anything.
  bool openFirstResult_ = false;
  QTimer* typingPause_;

  QLineEdit* txtWords;
  QPushButton* cmdSearch;
  QComboBox* cmbCategory;
  QLineEdit* txtMinAmount;
  QLineEdit* txtMaxAmount;
  QComboBox* cmbFirstMonth;
  QComboBox* cmbLastMonth;
  QLabel* lblFolder;
  QPushButton* cmdFolder;
  ReportListView* lvResults;
  QLabel* lblSummary;
  QLabel* lblProblems;
  QPushButton* cmdCsv;
  QPushButton* cmdClose;
  // Last, so that a search still running stops before the window it reports to goes.
  BackgroundWorker searcher_;
};

}  // namespace velmora
