/*
 * Searches the ledgers of a folder and fills a list while the months are still being read. Every
 * trigger ends in Search, which clears the old results, builds a query from the fields and starts
 * the worker; the worker queues each month to ShowMonth on the window's thread. generation_
 * numbers the searches, so that calls still queued from an earlier one are dropped. The totals,
 * the list and the summary grow together month by month, and the CSV export opens up only once the
 * search has ended with results.
 */
#include "ui/dialogs/frm_search.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/encoding/cp932.h"
#include "core/export/search_csv.h"
#include "core/folder/ledger_folder.h"
#include "core/reports/amount_format.h"
#include "ui/dialogs/search_results_model.h"
#include "ui/reports/csv_export.h"
#include "ui/toolkit/add_button.h"
#include "ui/toolkit/qt_text.h"
#include "ui/toolkit/report_list_view.h"

namespace velmora {

namespace {

// Typing searches again once the keys rest this long, so that every key does not start one.
constexpr int kTypingPauseMs = 300;

// Positions in cmbCategory: three fixed entries, then the table's categories in their order.
// Position 5 is thus table_.categories[2], as 5 - kFirstCategory is 2. FillCategories must add
// them in this order.
enum Scope { kAnyCategory, kIncome, kExpenditure, kFirstCategory };

QString MonthText(LedgerMonth month) {
  return QStringLiteral("%1年%2月").arg(month.year).arg(month.month);
}

// The reports leave a sum of 0 blank; a count of what was found says "0 円".
QString YenText(int64_t amount) {
  return (amount == 0 ? QStringLiteral("0") : ToQString(FormatAmount(amount))) +
         QStringLiteral(" 円");
}

// Down in the words moves to the results, as in a browser's search box, also while the first
// results are still on their way.
class DownToResults : public QObject {
 public:
  // The line edit is the parent, so Qt deletes the filter with it and nobody has to keep a
  // pointer.
  DownToResults(QLineEdit& words, QAbstractItemView& results) : QObject(&words), results_(results) {
    words.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
      results_.setFocus();
      // A row that is already current is kept; only a list without one gets its first row. An
      // empty list just takes the focus, and the rowsInserted handler in frmSearch picks the row
      // later.
      if (results_.model()->rowCount() > 0 && !results_.currentIndex().isValid()) {
        results_.setCurrentIndex(results_.model()->index(0, 0));
      }
      // The key ends here and does not reach the line edit.
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QAbstractItemView& results_;
};

// Enter on a result opens it, as a double-click does.
class ResultsList : public ReportListView {
 public:
  using ReportListView::ReportListView;
  // Must be set before the list can get a key: calling an empty std::function throws. Gets -1 when
  // no row is current.
  std::function<void(int row)> enter;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      enter(currentIndex().isValid() ? currentIndex().row() : -1);
      return;
    }
    ReportListView::keyPressEvent(event);
  }
};

}  // namespace

frmSearch::frmSearch(AppContext& context, const CategoryTable& table, OpenHit openHit,
                     QWidget* parent)
    : QDialog(parent),
      context_(context),
      table_(table),
      openHit_(std::move(openHit)),
      cdlFolder(context.prompts, this),
      cdlSave(context.prompts, this) {
  setObjectName(QStringLiteral("frmSearch"));
  setWindowTitle(QStringLiteral("検索"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMaximizeButtonHint);
  setSizeGripEnabled(true);
  resize(760, 480);

  const auto named = [this](auto* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
  };
  txtWords = named(new QLineEdit(this), "txtWords");
  txtWords->setPlaceholderText(QStringLiteral("例: ピアノ 教室"));
  cmdSearch = NamedButton("cmdSearch", QStringLiteral("検索(&S)"));
  cmbCategory = named(new QComboBox(this), "cmbCategory");
  txtMinAmount = named(new QLineEdit(this), "txtMinAmount");
  txtMaxAmount = named(new QLineEdit(this), "txtMaxAmount");
  for (QLineEdit* amount : {txtMinAmount, txtMaxAmount}) {
    amount->setAlignment(Qt::AlignRight);
    amount->setAttribute(Qt::WA_InputMethodEnabled, false);
  }
  cmbFirstMonth = named(new QComboBox(this), "cmbFirstMonth");
  cmbLastMonth = named(new QComboBox(this), "cmbLastMonth");
  lblFolder = named(new QLabel(this), "lblFolder");
  lblFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);
  cmdFolder = NamedButton("cmdFolder", QStringLiteral("フォルダの選択(&F)..."));
  results_ = new SearchResultsModel(table_, this);
  auto* list = new ResultsList(this);
  list->enter = [this](int row) { OpenResult(row); };
  lvResults = named(list, "lvResults");
  lvResults->setModel(results_);
  lvResults->SetColumnWidths(SearchResultsModel::Columns());
  // The description takes the width the window gains.
  lvResults->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
  lblSummary = named(new QLabel(this), "lblSummary");
  lblProblems = named(new QLabel(this), "lblProblems");
  lblProblems->setStyleSheet(QStringLiteral("color: #c00000"));
  lblProblems->setWordWrap(true);
  cmdCsv = NamedButton("cmdCsv", QStringLiteral("CSV出力(&V)..."));
  cmdClose = NamedButton("cmdClose", QStringLiteral("閉じる(&C)"));

  auto* query = new QGridLayout;
  const auto label = [this](const QString& text, QWidget* buddy) {
    auto* caption = new QLabel(text, this);
    caption->setBuddy(buddy);
    return caption;
  };
  query->addWidget(label(QStringLiteral("内訳(&W)"), txtWords), 0, 0);
  query->addWidget(txtWords, 0, 1, 1, 5);
  query->addWidget(cmdSearch, 0, 6);
  query->addWidget(label(QStringLiteral("区分(&K)"), cmbCategory), 1, 0);
  query->addWidget(cmbCategory, 1, 1);
  query->addWidget(label(QStringLiteral("金額(&A)"), txtMinAmount), 1, 2);
  auto* amounts = new QHBoxLayout;
  amounts->addWidget(txtMinAmount);
  amounts->addWidget(new QLabel(QStringLiteral("〜"), this));
  amounts->addWidget(txtMaxAmount);
  query->addLayout(amounts, 1, 3);
  query->addWidget(label(QStringLiteral("期間(&P)"), cmbFirstMonth), 1, 4);
  auto* months = new QHBoxLayout;
  months->addWidget(cmbFirstMonth);
  months->addWidget(new QLabel(QStringLiteral("〜"), this));
  months->addWidget(cmbLastMonth);
  query->addLayout(months, 1, 5, 1, 2);
  query->addWidget(new QLabel(QStringLiteral("フォルダ"), this), 2, 0);
  query->addWidget(lblFolder, 2, 1, 1, 5);
  query->addWidget(cmdFolder, 2, 6);
  query->setColumnStretch(1, 1);
  query->setColumnStretch(3, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(lblSummary, 1);
  bottom->addWidget(cmdCsv);
  bottom->addWidget(cmdClose);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(query);
  layout->addWidget(lvResults, 1);
  layout->addWidget(lblProblems);
  layout->addLayout(bottom);

  FillCategories();
  typingPause_ = new QTimer(this);
  typingPause_->setSingleShot(true);
  typingPause_->setInterval(kTypingPauseMs);
  connect(typingPause_, &QTimer::timeout, this, &frmSearch::Search);
  // start() begins the pause anew while it runs: with keys at 0, 200 and 400 ms the search starts
  // at 700 ms. textEdited, like activated below, comes only from the user, so filling the fields
  // in code starts no search.
  connect(txtWords, &QLineEdit::textEdited, typingPause_, qOverload<>(&QTimer::start));
  for (QLineEdit* amount : {txtMinAmount, txtMaxAmount}) {
    connect(amount, &QLineEdit::textEdited, typingPause_, qOverload<>(&QTimer::start));
  }
  for (QLineEdit* box : {txtWords, txtMinAmount, txtMaxAmount}) {
    connect(box, &QLineEdit::returnPressed, this, &frmSearch::Search);
  }
  for (QComboBox* choice : {cmbCategory, cmbFirstMonth, cmbLastMonth}) {
    connect(choice, &QComboBox::activated, this, &frmSearch::Search);
  }
  connect(cmdSearch, &QPushButton::clicked, this, &frmSearch::Search);
  connect(cmdFolder, &QPushButton::clicked, this, &frmSearch::cmdFolder_Click);
  connect(cmdCsv, &QPushButton::clicked, this, &frmSearch::cmdCsv_Click);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
  new DownToResults(*txtWords, *lvResults);
  // The first result a search brings is the current one of a list the user moved to.
  connect(results_, &QAbstractItemModel::rowsInserted, this, [this] {
    // Without the focus check, results would become current while the user is still typing;
    // without the second check, each later month would pull the selection back to the top.
    if (lvResults->hasFocus() && !lvResults->currentIndex().isValid()) {
      lvResults->setCurrentIndex(results_->index(0, 0));
    }
  });
  connect(lvResults, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex& index) { OpenResult(index.row()); });
}

frmSearch::~frmSearch() = default;

void frmSearch::Open(const QString& ledgerPath) {
  // Without a folder of the user's own, each opening takes the ledger's folder and searches
  // afresh. With one, the earlier results stay as they are.
  if (!folderChosen_) {
    SetFolder(ledgerPath.isEmpty() ? QString() : QFileInfo(ledgerPath).absolutePath());
  }
  txtWords->setFocus();
  txtWords->selectAll();
}

void frmSearch::FillCategories() {
  cmbCategory->addItems({QStringLiteral("すべて"), QStringLiteral("収入"), QStringLiteral("支出")});
  for (const Category& category : table_.categories) cmbCategory->addItem(ToQString(category.name));
}

// Rebuilds both month boxes, which puts them back to their first entry. That entry carries no
// data, and Search reads this as no limit.
void frmSearch::FillMonths() {
  for (QComboBox* choice : {cmbFirstMonth, cmbLastMonth}) {
    choice->clear();
    choice->addItem(QStringLiteral("指定なし"));
  }
  if (folder_.isEmpty()) return;
  for (const LedgerMonth month : LedgerFolder(ToPath(folder_)).Months()) {
    for (QComboBox* choice : {cmbFirstMonth, cmbLastMonth}) {
      // Year and month are packed in one number: March 2024 is 202403, which Search splits again
      // into 202403 / 100 = 2024 and 202403 % 100 = 3.
      choice->addItem(MonthText(month), QVariant::fromValue(month.year * 100 + month.month));
    }
  }
}

void frmSearch::SetFolder(const QString& folder) {
  folder_ = folder;
  lblFolder->setText(folder_.isEmpty()
                         ? QStringLiteral("フォルダの選択で家計簿のフォルダを選んでください。")
                         : folder_);
  // Comes before Search, which reads the month boxes; otherwise the span chosen for the previous
  // folder would still apply.
  FillMonths();
  Search();
}

void frmSearch::Search() {
  // A search started by Enter or the button covers what was typed, so the pending one is not
  // needed.
  typingPause_->stop();
  openFirstResult_ = false;
  // Raised before the early returns below, so that months still queued from the previous search
  // are dropped even when this one stops at a bad amount or a missing folder.
  const int generation = ++generation_;
  results_->Clear();
  totals_ = SearchTotals{};
  unreadable_.clear();
  lblProblems->clear();
  cmdCsv->setEnabled(false);

  SearchQuery query{.words = SearchWords(ToU16String(txtWords->text()))};
  const int scope = cmbCategory->currentIndex();
  if (scope == kIncome) query.scope = CategoryScope::Income;
  if (scope == kExpenditure) query.scope = CategoryScope::Expenditure;
  if (scope >= kFirstCategory) {
    query.scope = CategoryScope::One;
    // The table holds the code as UTF-16, while the query takes it as CP932 bytes.
    query.code = EncodeCp932(table_.categories[static_cast<size_t>(scope - kFirstCategory)].code)
                     .value_or(std::string());
  }
  const std::optional<AmountBound> low = ReadAmountBound(ToU16String(txtMinAmount->text()));
  const std::optional<AmountBound> high = ReadAmountBound(ToU16String(txtMaxAmount->text()));
  // Text that is no amount ends the search here, with the list already emptied and a hint in place
  // of the counts.
  if (!low || !high) {
    searching_ = false;
    lblSummary->setText(QStringLiteral("金額: 数字で入力してください（例: 1200）。"));
    return;
  }
  query.minAmount = low->value;
  query.maxAmount = high->value;
  const auto month = [](const QComboBox* choice) -> std::optional<LedgerMonth> {
    const QVariant value = choice->currentData();
    if (!value.isValid()) return std::nullopt;
    return LedgerMonth{value.toInt() / 100, value.toInt() % 100};
  };
  query.firstMonth = month(cmbFirstMonth);
  query.lastMonth = month(cmbLastMonth);

  if (folder_.isEmpty()) {
    searching_ = false;
    ShowSummary();
    return;
  }
  // Set before ShowSummary, which adds the searching note and keeps the CSV button disabled
  // because of it.
  searching_ = true;
  ShowSummary();
  const std::filesystem::path folder = ToPath(folder_);
  // Folder, query and generation are captured as copies, since the fields and members may change
  // on the window's thread while the worker runs.
  searcher_.Start([this, generation, folder, query](std::stop_token stop) {
    SearchFolder(LedgerFolder(folder), query, stop, [&](MonthSearched month) {
      // Calls queued from one thread to one object arrive in order, so the closing call further
      // down runs after the last ShowMonth.
      QMetaObject::invokeMethod(
          this,
          [this, generation, month = std::move(month)]() mutable {
            ShowMonth(generation, std::move(month));
          },
          Qt::QueuedConnection);
    });
    // A stopped search does not report its end; whatever replaced it sets searching_ itself.
    if (stop.stop_requested()) return;
    QMetaObject::invokeMethod(
        this,
        [this, generation] {
          // A stop can come after the worker's last look at it, so the number is compared here
          // too; otherwise an old search would end the display of the new one.
          if (generation != generation_) return;
          searching_ = false;
          ShowSummary();
        },
        Qt::QueuedConnection);
  });
}

// Takes in one month on the window's thread. A month that could not be read is named under the
// list, and the search goes on with the others.
void frmSearch::ShowMonth(int generation, MonthSearched month) {
  if (generation != generation_) return;
  if (month.unreadable) {
    unreadable_.push_back(QString::fromStdString(month.month.FileName()) +
                          QStringLiteral(" を読めませんでした"));
    lblProblems->setText(unreadable_.join(QStringLiteral("　")));
  }
  // Adds up the hits before the month is moved into the model, after which its contents can no
  // longer be relied on.
  for (size_t k = 0; k < month.hits.size(); ++k) totals_.Add(month.hits.Line(k));
  results_->Append(std::move(month));
  ShowSummary();
  if (openFirstResult_ && results_->rowCount() > 0) {
    // Cleared first, so that the months still to come do not open a result again.
    openFirstResult_ = false;
    OpenResult(0);
  }
}

void frmSearch::ShowSummary() {
  const int64_t count = static_cast<int64_t>(totals_.count);
  // A count of 0 is written out here, because FormatAmount leaves 0 blank.
  QString text = QStringLiteral("%1 件　収入 %2　支出 %3")
                     .arg(count == 0 ? QStringLiteral("0") : ToQString(FormatAmount(count)),
                          YenText(totals_.income), YenText(totals_.expenditure));
  if (searching_) text += QStringLiteral("　検索中...");
  lblSummary->setText(text);
  cmdCsv->setEnabled(!searching_ && totals_.count > 0);
}

void frmSearch::OpenResult(int row) {
  // While a search runs, the wish is kept in openFirstResult_ for ShowMonth to fulfil; with none
  // running, Enter on an empty list does nothing.
  if (row < 0) {
    // Enter before the first result came: it opens that result once it is there.
    openFirstResult_ = searching_;
    return;
  }
  // The list may have been cleared by a new search since the row was taken.
  if (row >= results_->rowCount()) return;
  const SearchHit hit = results_->Hits().Hit(static_cast<size_t>(row));
  // folder_ is still the folder of the hits, since SetFolder clears the list through Search
  // whenever it changes.
  openHit_(LedgerFolder(ToPath(folder_)).FileOf(hit.month), hit);
}

void frmSearch::cmdFolder_Click() {
  cdlFolder.fileName = folder_;
  const std::optional<QString> chosen = cdlFolder.ShowFolder();
  if (!chosen) return;
  // From now on Open keeps this folder, whatever ledger it is given. A cancelled dialog returns
  // above and changes nothing.
  folderChosen_ = true;
  SetFolder(*chosen);
}

void frmSearch::cmdCsv_Click() {
  // The rows are turned into CSV by a function handed over, not up front. The button is enabled
  // only after a search has ended, so the file holds the full result.
  ExportCsv(context_.prompts, cdlSave, this, QStringLiteral("検索結果.csv"),
            [this] { return SearchHitsCsv(results_->Hits(), table_); });
}

}  // namespace velmora
