/*
 * Compares one ledger file with the budgets of a budget file and shows the result as a table with
 * a bar in each row. The constructor builds the widgets and, when given a path, goes on to
 * ShowLedger, where a file chosen later also ends up. ShowLedger reads both files afresh, has
 * CompareWithBudgets match them, and turns the rows into cells through AmountItem and UsedBar.
 * What kept the comparison from being whole is listed in the label under the table. shownPath_
 * ties the window to its print command, which reads it when it runs.
 */
#include "ui/reports/frm_budget_report.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/reports/amount_format.h"
#include "core/reports/budget_report.h"
#include "core/reports/read_problems.h"
#include "ui/print/print_action.h"
#include "ui/reports/report_icon.h"
#include "ui/reports/report_window.h"
#include "ui/toolkit/add_button.h"
#include "ui/toolkit/add_control.h"
#include "ui/toolkit/qt_text.h"

namespace velmora {
namespace {

// The grid, its header labels and the cells filled in ShowLedger share this order, so a new column
// needs its place in each. kColumnCount must stay last, since its value is the number of columns.
enum Column { kName, kBudget, kActual, kRemaining, kUsed, kColumnCount };

const QString kCaption = QStringLiteral("予算と実績");
const QColor kOverspent(255, 0, 0);
const QString kBarWithin = QStringLiteral(
    "QProgressBar { text-align: center; } QProgressBar::chunk { background: rgb(70, 130, 200); }");
const QString kBarOver = QStringLiteral(
    "QProgressBar { text-align: center; } QProgressBar::chunk { background: rgb(220, 60, 60); }");

// The item belongs to nobody until the caller passes it to setItem, which hands it to the table.
QTableWidgetItem* AmountItem(int64_t amount, bool bold) {
  // A budget or actual of zero is a figure here, not an empty cell as in the summary.
  auto* item =
      new QTableWidgetItem(amount == 0 ? QStringLiteral("0") : ToQString(FormatAmount(amount)));
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont font = item->font();
  font.setBold(bold);
  item->setFont(font);
  return item;
}

// Made without a parent; setCellWidget gives it to the table, which deletes it with its row.
QProgressBar* UsedBar(const BudgetRow& row) {
  auto* bar = new QProgressBar;
  bar->setRange(0, 100);
  // Only the length is clamped, the text is not: 130 % used fills the bar and reads "130%".
  // Without a percentage the text is "-", and the bar is full when the row is over its budget and
  // empty otherwise.
  bar->setValue(
      static_cast<int>(std::clamp<int64_t>(row.percentUsed.value_or(row.over ? 100 : 0), 0, 100)));
  bar->setFormat(row.percentUsed ? QStringLiteral("%1%").arg(*row.percentUsed)
                                 : QStringLiteral("-"));
  bar->setStyleSheet(row.over ? kBarOver : kBarWithin);
  bar->setProperty("over", row.over);
  return bar;
}

}  // namespace

frmBudgetReport::frmBudgetReport(AppContext& context, const QString& strSaveFilePath,
                                 std::filesystem::path budgetFile, int closingDay, QWidget* parent)
    : QDialog(parent),
      context_(context),
      closingDay_(closingDay),
      budgetFile_(std::move(budgetFile)),
      cdlOpen(context.prompts, this) {
  setObjectName(QStringLiteral("frmBudgetReport"));
  setWindowTitle(kCaption);
  setWindowIcon(ReportIcon(ReportKind::Shares));
  setSizeGripEnabled(true);
  setMinimumSize(560, 340);
  resize(680, 440);

  lblFile = NamedControl<QLabel>("lblFile");
  grdBudget = NamedControl<QTableWidget>("grdBudget", 0, kColumnCount);
  grdBudget->setHorizontalHeaderLabels({QStringLiteral("区分"), QStringLiteral("予算"),
                                        QStringLiteral("実績"), QStringLiteral("残り"),
                                        QStringLiteral("使用率")});
  grdBudget->verticalHeader()->hide();
  grdBudget->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdBudget->setFocusPolicy(Qt::NoFocus);
  grdBudget->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  grdBudget->horizontalHeader()->setSectionResizeMode(kUsed, QHeaderView::Stretch);
  lblProblems = MakeProblemsLabel();
  auto* cmdSelect = NamedButton("cmdSelect", QStringLiteral("データの選択(&S)..."));
  auto* cmdClose = NamedButton("cmdClose", QStringLiteral("閉じる(&C)"));
  cmdClose->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdSelect);
  buttons->addWidget(cmdClose);
  // Set on the dialog, this layout makes the dialog the parent of the widgets added to it and to
  // the button row, so they are deleted with the window.
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblFile);
  layout->addWidget(grdBudget, 1);
  layout->addWidget(lblProblems);
  layout->addLayout(buttons);
  connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);

  // The members are read when the command runs, so it prints the ledger shown last; before one was
  // shown, shownPath_ is empty.
  AddPrintAction(*this, context_, [this] {
    return MonthPrintOf(context_, PrintKind::Budget, shownPath_, closingDay_, {}, budgetFile_);
  });

  // Stands until ShowLedger puts a file name in its place, so it has to be set before the call
  // below.
  lblFile->setText(QStringLiteral("データの選択で家計簿ファイルを選んでください。"));
  if (!strSaveFilePath.isEmpty()) ShowLedger(strSaveFilePath);
}

void frmBudgetReport::ShowLedger(const QString& path) {
  lblFile->setText(QFileInfo(path).fileName() + PeriodText(path, closingDay_));
  // With 末日 the title stays the caption alone, as the window has always been named.
  const QString period = PeriodCaption(path, closingDay_);
  setWindowTitle(period.isEmpty() ? kCaption : kCaption + QStringLiteral(" - ") + period);
  shownPath_ = path;
  // Drops the cells and bars of the ledger shown before. A comparison that does not complete then
  // leaves an empty table, not old figures under the new file's name.
  grdBudget->setRowCount(0);
  SmallFileState state = SmallFileState::Read;
  const std::optional<BudgetFile> file = ReadBudgetFile(budgetFile_, &state);
  std::vector<std::u16string> problems = DescribeBudgetProblems(file, state);
  // Without a budget file the comparison still runs, on no budgets at all, so a missing code file
  // or an unreadable ledger is reported as well.
  const BudgetReport report =
      CompareWithBudgets(CategoryCodeFile(context_.facts), ReportSpan(path, closingDay_),
                         file ? file->budgets : std::vector<Budget>{});
  // These go in front of the budget file's own problems. The hint to enter budgets is given only
  // when the file was read; otherwise DescribeBudgetProblems, which got the empty result and its
  // state, has the word.
  if (report.stage == BudgetReport::Stage::CodeFileMissing) {
    problems.insert(problems.begin(), CodeFileMissingText());
  } else if (report.stage == BudgetReport::Stage::LedgerUnreadable) {
    problems.insert(problems.begin(), UnreadableLedgerText(ToPath(path)));
  } else if (report.rows.empty() && file) {
    problems.insert(problems.begin(),
                    u"予算がありません。設定(E) の「予算の編集」で予算を入れてください。");
  }

  if (report.stage == BudgetReport::Stage::Complete) {
    std::vector<BudgetRow> rows = report.rows;
    // The total joins a copy of the rows as the last one, which is how the loop knows to make it
    // bold: with three categories it is row 3 of 0 to 3. With no categories it stands alone.
    rows.push_back(report.total);
    grdBudget->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
      const BudgetRow& row = rows[static_cast<size_t>(r)];
      const bool total = r + 1 == static_cast<int>(rows.size());
      auto* name = new QTableWidgetItem(ToQString(row.name));
      QFont font = name->font();
      font.setBold(total);
      name->setFont(font);
      grdBudget->setItem(r, kName, name);
      grdBudget->setItem(r, kBudget, AmountItem(row.budget, total));
      grdBudget->setItem(r, kActual, AmountItem(row.actual, total));
      QTableWidgetItem* remaining = AmountItem(row.remaining, total);
      if (row.remaining < 0) remaining->setForeground(kOverspent);
      grdBudget->setItem(r, kRemaining, remaining);
      grdBudget->setCellWidget(r, kUsed, UsedBar(row));
    }
  }

  ShowProblems(*lblProblems, problems);
}

void frmBudgetReport::cmdSelect_Click() {
  const std::optional<QString> chosen = ChooseLedgerFile(cdlOpen, kFileDialogHideReadOnly);
  // A cancelled dialog leaves the window as it is. The file needs no test beforehand, because
  // ShowLedger lists an unreadable ledger among the problems.
  if (chosen) ShowLedger(*chosen);
}

}  // namespace velmora
