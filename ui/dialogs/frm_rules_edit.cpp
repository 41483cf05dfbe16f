/*
 * Edits the import rules in memory and writes them back as a whole when the window closes. The
 * constructor reads the file into old_ and copies its rules to rules_; the buttons then change
 * rules_ and the list together, so that row n of the list, counted from 1, stays the rule at
 * rules_[n - 1]. Each edit sets changed_, which decides whether closing has anything to save. Save
 * formats rules_ against old_ and replaces the file, and a failed save leaves the window open when
 * it came from the close button.
 */
#include "ui/dialogs/frm_rules_edit.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/encoding/cp932.h"
#include "core/files/atomic_file.h"
#include "core/reports/read_problems.h"
#include "ui/codes/close_question.h"
#include "ui/dialogs/window_icons.h"
#include "ui/reports/report_window.h"
#include "ui/toolkit/add_button.h"
#include "ui/toolkit/add_control.h"
#include "ui/toolkit/input_warnings.h"
#include "ui/toolkit/qt_text.h"
#include "ui/toolkit/report_list.h"
#include "ui/toolkit/report_list_view.h"

namespace velmora {
namespace {

// Positions of the columns in the list, in the order in which the constructor gives the headings;
// SetSubItem is called with them.
enum Column { kPattern, kCategory, kDescription };

}  // namespace

WarningText RulesSaveFailedWarning() {
  return {QStringLiteral("取り込み規則を保存できませんでした。"), QStringLiteral("保存エラー")};
}

frmRulesEdit::frmRulesEdit(AppContext& context, const CategoryTable& table, QWidget* parent)
    : QDialog(parent),
      context_(context),
      file_(context.facts.Files().CategoryRulesFile()),
      table_(table) {
  setObjectName(QStringLiteral("frmRulesEdit"));
  setWindowTitle(QStringLiteral("取り込み規則の編集"));
  setWindowIcon(CategoryEditorIcon());

  rows_ = new ReportListModel({{QStringLiteral("含む文字"), 1800},
                               {QStringLiteral("区分"), 1200},
                               {QStringLiteral("内訳"), 1800}},
                              this);
  lvRules = NamedControl<ReportListView>("lvRules");
  lvRules->setModel(rows_);
  lvRules->SetColumnWidths(rows_->columns());
  txtPattern = NamedControl<QLineEdit>("txtPattern");
  cmbCode = NamedControl<QComboBox>("cmbCode");
  for (const Category& category : table_.categories) {
    // The name is shown and the code rides along as item data: CheckedInput reads the data, and
    // lvRules_ItemClick finds the item by it.
    cmbCode->addItem(ToQString(category.name), ToQString(category.code));
  }
  // The code for excluded rows is offered after the table's own categories and serves as both text
  // and data.
  cmbCode->addItem(ToQString(kExcludedCode), ToQString(kExcludedCode));
  txtContents = NamedControl<QLineEdit>("txtContents");
  txtContents->setPlaceholderText(QStringLiteral("(明細のまま)"));
  cmdAdd = NamedButton("cmdAdd", QStringLiteral("追加(&A)"), ButtonEnter::Ignored);
  cmdModify = NamedButton("cmdModify", QStringLiteral("修正(&M)"), ButtonEnter::Ignored);
  cmdDelete = NamedButton("cmdDelete", QStringLiteral("削除(&R)"), ButtonEnter::Ignored);
  cmdClose = NamedButton("cmdClose", QStringLiteral("閉じる(&C)"), ButtonEnter::Ignored);
  lblProblems = MakeProblemsLabel();

  auto* fields = new QFormLayout;
  fields->addRow(QStringLiteral("含む文字"), txtPattern);
  fields->addRow(QStringLiteral("区分"), cmbCode);
  fields->addRow(QStringLiteral("内訳"), txtContents);
  auto* buttons = new QGridLayout;
  buttons->addWidget(cmdAdd, 0, 0);
  buttons->addWidget(cmdModify, 0, 1);
  buttons->addWidget(cmdDelete, 1, 0);
  buttons->addWidget(cmdClose, 1, 1);
  auto* side = new QVBoxLayout;
  side->addLayout(fields);
  side->addStretch(1);
  side->addLayout(buttons);
  auto* columns = new QHBoxLayout;
  columns->addWidget(lvRules, 1);
  columns->addLayout(side);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addWidget(lblProblems);

  connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
  connect(cmdModify, &QPushButton::clicked, this, [this] { cmdModify_Click(); });
  connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
  connect(cmdClose, &QPushButton::clicked, this, [this] {
    // Without changes the file is not touched. When Save fails, accept is skipped and the edits
    // stay on screen.
    if (!changed_ || Save()) accept();
  });
  connect(lvRules, &ReportListView::ItemClicked, this,
          [this](int index) { lvRules_ItemClick(index); });

  SmallFileState state = SmallFileState::Read;
  old_ = ReadImportRulesFile(file_, &state);
  if (old_) rules_ = old_->rules;
  // A file that could not be read is never written over: it is shown, not edited.
  for (QPushButton* edit : {cmdAdd, cmdModify, cmdDelete}) edit->setEnabled(old_.has_value());
  ShowProblems(*lblProblems, DescribeRulesProblems(old_, state));
  // ShowRow counts from 1 and adds at the end here, so the rows have to be made in ascending
  // order.
  for (int index = 1; index <= static_cast<int>(rules_.size()); ++index) ShowRow(index);
  ClearSelection();
  setMinimumSize(minimumSizeHint());
  resize(std::max(minimumWidth(), 620), std::max(minimumHeight(), 320));
  txtPattern->setFocus();
}

// Draws rule `index` afresh, whether its row exists or not. With 3 rows, ShowRow(2) takes row 2
// out and puts the new one in its place, while ShowRow(4) only adds one at the end; rules_ must
// already hold the rule in both cases.
void frmRulesEdit::ShowRow(int index) {
  const ImportRule& rule = rules_[static_cast<size_t>(index - 1)].rule;
  const std::optional<size_t> category = table_.Find(rule.code);
  if (index <= rows_->Count()) rows_->RemoveItem(index);
  rows_->AddItem(ToQString(rule.pattern), index);
  // A code the table does not know is shown as it stands, so the rule stays visible.
  rows_->SetSubItem(index, kCategory,
                    category ? ToQString(table_.categories[*category].name) : ToQString(rule.code));
  rows_->SetSubItem(index, kDescription, ToQString(rule.description));
}

void frmRulesEdit::lvRules_ItemClick(int index) {
  const ImportRule& rule = rules_[static_cast<size_t>(index - 1)].rule;
  cmdModify->setEnabled(old_.has_value());
  cmdDelete->setEnabled(old_.has_value());
  txtPattern->setText(ToQString(rule.pattern));
  const int code = cmbCode->findData(ToQString(rule.code));
  if (code >= 0) cmbCode->setCurrentIndex(code);
  txtContents->setText(ToQString(rule.description));
}

// Builds a rule from the fields, or warns and gives nothing, in which case the callers change
// neither rules_ nor the list. Pattern and code are required; the description may be empty, which
// leaves the statement's own text.
std::optional<ImportRule> frmRulesEdit::CheckedInput() {
  ImportRule rule{ToU16String(txtPattern->text()), ToU16String(cmbCode->currentData().toString()),
                  ToU16String(txtContents->text())};
  if (rule.pattern.empty() || rule.code.empty()) {
    ShowWarning(MissingInputWarning());
    return std::nullopt;
  }
  // The pattern ends at the line's first comma, and the file is CP932.
  if (rule.pattern.find(u',') != rule.pattern.npos || !IsCp932Encodable(rule.pattern) ||
      !IsCp932Encodable(rule.description)) {
    ShowWarning(InvalidInputWarning(QStringLiteral("(含む文字に \",\" は使えません)")));
    return std::nullopt;
  }
  return rule;
}

// The new rule goes to the end of the list. The category box keeps its choice while the two text
// fields are emptied, so several rules of one category can be entered in a row.
void frmRulesEdit::cmdAdd_Click() {
  std::optional<ImportRule> rule = CheckedInput();
  if (!rule) return;
  rules_.push_back({std::move(*rule), 0});
  ShowRow(static_cast<int>(rules_.size()));
  changed_ = true;
  ClearSelection();
  txtPattern->clear();
  txtContents->clear();
  txtPattern->setFocus();
}

void frmRulesEdit::cmdModify_Click() {
  const int index = lvRules->SelectedIndex();
  // SelectedIndex gives 0 when no row is selected, which would otherwise become position -1 in
  // rules_.
  if (index == 0) return;
  std::optional<ImportRule> rule = CheckedInput();
  if (!rule) return;
  // Only the rule itself is replaced; the rest of its PlacedRule stays as it was read or added.
  rules_[static_cast<size_t>(index - 1)].rule = std::move(*rule);
  ShowRow(index);
  changed_ = true;
  ClearSelection();
}

void frmRulesEdit::cmdDelete_Click() {
  const int index = lvRules->SelectedIndex();
  if (index == 0) return;
  // Rule and row go together, or every later row would stand for the wrong rule.
  rules_.erase(rules_.begin() + (index - 1));
  rows_->RemoveItem(index);
  changed_ = true;
  ClearSelection();
}

// Index 0 means no row. Modify and Delete are disabled along with it, and lvRules_ItemClick
// enables them again.
void frmRulesEdit::ClearSelection() {
  lvRules->SelectIndex(0);
  cmdModify->setEnabled(false);
  cmdDelete->setEnabled(false);
}

// Needs old_ to hold a file. That follows from changed_: only Add, Modify and Delete set it, and
// they are enabled only when the file was read.
bool frmRulesEdit::Save() {
  const std::optional<std::string> bytes = FormatImportRulesFile(*old_, rules_);
  if (!bytes || !WriteFileAtomically(file_, *bytes)) {
    ShowWarning(RulesSaveFailedWarning());
    return false;
  }
  // Reached only after a successful write, so after a failure closing still counts the edits as
  // unsaved.
  changed_ = false;
  return true;
}

void frmRulesEdit::closeEvent(QCloseEvent* event) {
  AskBeforeClosing(*event, changed_, context_.prompts, this,
                   QStringLiteral("取り込み規則を保存しますか？"), [this] { return Save(); });
  // AskBeforeClosing leaves its answer in the event; the base class sees the event only if the
  // window may really close.
  if (event->isAccepted()) QDialog::closeEvent(event);
}

void frmRulesEdit::ShowWarning(const WarningText& warning) {
  context_.prompts.ShowMessage(this, warning.text, warning.title, MessageIcon::Warning,
                               MessageButtons::Ok);
}

}  // namespace velmora
