/*
 * Fills a grid with one row per expenditure category, shows the monthly amounts already in the
 * budget file, and writes the amounts back on OK. The constructor does the reading: it keeps the
 * parsed budget file in old_ and the categories in categories_, whose order is the row order of
 * the grid. cmdOK_Click walks the rows by that same order, checks the amounts, adds the budgets
 * that have no row, and closes the window only after a successful save. Problems found while
 * reading appear in a label under the grid.
 */
#include "ui/dialogs/frm_budget_edit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/reports/read_problems.h"
#include "core/text/ascii_text.h"
#include "ui/dialogs/window_icons.h"
#include "ui/reports/report_window.h"
#include "ui/toolkit/add_button.h"
#include "ui/toolkit/add_control.h"
#include "ui/toolkit/input_warnings.h"
#include "ui/toolkit/qt_text.h"

namespace velmora {
namespace {

constexpr int kNameColumn = 0;
constexpr int kAmountColumn = 1;

}  // namespace

frmBudgetEdit::frmBudgetEdit(AppContext& context, std::filesystem::path budgetFile,
                             const Preferences& preferences, QWidget* parent)
    : QDialog(parent),
      context_(context),
      budgetFile_(std::move(budgetFile)),
      nonMsg_(preferences.nonMsg) {
  setObjectName(QStringLiteral("frmBudgetEdit"));
  setWindowTitle(QStringLiteral("予算の編集"));
  setWindowIcon(SettingsIcon());
  setMinimumSize(360, 320);
  resize(420, 460);

  auto* hint = NamedControl<QLabel>(
      "lblHint",
      QStringLiteral("支出の区分ごとに、ひと月の予算を入れてください (空欄は予算なし)。"));
  hint->setWordWrap(true);
  grdBudget = NamedControl<QTableWidget>("grdBudget", 0, 2);
  grdBudget->setHorizontalHeaderLabels({QStringLiteral("区分"), QStringLiteral("予算 (月額)")});
  grdBudget->verticalHeader()->hide();
  grdBudget->horizontalHeader()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
  grdBudget->horizontalHeader()->setSectionResizeMode(kAmountColumn, QHeaderView::Stretch);
  grdBudget->setEditTriggers(QAbstractItemView::AllEditTriggers);
  lblProblems = MakeProblemsLabel();
  cmdOK = NamedButton("cmdOK", QStringLiteral("OK(&O)"));
  cmdCancel = NamedButton("cmdCancel", QStringLiteral("キャンセル(&C)"));
  cmdOK->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(hint);
  layout->addWidget(grdBudget, 1);
  layout->addWidget(lblProblems);
  layout->addLayout(buttons);
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

  // ReadBudgetFile fills state as well as returning the budgets, so it has to run before the
  // problems are described from both.
  SmallFileState state = SmallFileState::Read;
  old_ = ReadBudgetFile(budgetFile_, &state);
  std::vector<std::u16string> problems = DescribeBudgetProblems(old_, state);
  const std::optional<std::vector<ExpenditureCategory>> categories =
      ReadExpenditureCategories(CategoryCodeFile(context_.facts));
  // A missing code file leaves the grid without rows, so its message goes ahead of those about the
  // budget file.
  if (!categories) problems.insert(problems.begin(), CodeFileMissingText());
  if (categories) categories_ = FirstOfEachCode(*categories);
  // Without the code file or a readable budget file there is nothing that can be saved safely.
  cmdOK->setEnabled(categories && old_);

  grdBudget->setRowCount(static_cast<int>(categories_.size()));
  for (int row = 0; row < static_cast<int>(categories_.size()); ++row) {
    const ExpenditureCategory& category = categories_[static_cast<size_t>(row)];
    auto* name = new QTableWidgetItem(ToQString(category.name));
    // Enabled but not editable: the grid opens an editor on any trigger, and this keeps the names
    // out of it.
    name->setFlags(Qt::ItemIsEnabled);
    grdBudget->setItem(row, kNameColumn, name);
    const std::optional<int32_t> budget =
        old_ ? FindBudget(old_->budgets, category.code) : std::nullopt;
    auto* amount = new QTableWidgetItem(budget ? ToQString(DecimalText(*budget)) : QString());
    amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grdBudget->setItem(row, kAmountColumn, amount);
  }

  // The first amount is made current, so the user can start typing there.
  if (!categories_.empty()) grdBudget->setCurrentCell(0, kAmountColumn);

  ShowProblems(*lblProblems, problems);
}

void frmBudgetEdit::cmdOK_Click() {
  std::vector<Budget> budgets;
  for (int row = 0; row < static_cast<int>(categories_.size()); ++row) {
    const std::u16string text = ToU16String(grdBudget->item(row, kAmountColumn)->text());
    // A blank amount adds nothing to the list, which removes the budget of a category that had
    // one.
    if (TrimBlanks(text).empty()) continue;
    const std::optional<int32_t> amount = ReadBudgetInput(text);
    if (!amount) {
      // The faulty cell is made current before the warning, and the return comes before anything
      // is written, so the other inputs stay as typed.
      grdBudget->setCurrentCell(row, kAmountColumn);
      ShowInputWarning(context_.prompts, this, InvalidInputWarning(kExpectedAmount), nonMsg_);
      return;
    }
    budgets.push_back({categories_[static_cast<size_t>(row)].code, *amount});
  }
  // A budget whose category is gone comes back with the category.
  for (const Budget& kept : old_->budgets) {
    // Only codes without a row are carried over. With rows A and B and a file holding A and C,
    // clearing A drops A's budget, while C's is kept.
    const bool shown =
        std::any_of(categories_.begin(), categories_.end(),
                    [&](const ExpenditureCategory& c) { return c.code == kept.code; });
    if (!shown) budgets.push_back(kept);
  }
  // The budgets as read at opening go along with the new list. If saving fails the window stays
  // open with the amounts, and the user can try again.
  if (WriteBudgetFile(budgetFile_, *old_, budgets) != BudgetSaveOutcome::Saved) {
    context_.prompts.ShowMessage(this, QStringLiteral("ファイルを保存できませんでした。"),
                                 QStringLiteral("保存エラー"), MessageIcon::Warning,
                                 MessageButtons::Ok);
    return;
  }
  accept();
}

}  // namespace velmora
