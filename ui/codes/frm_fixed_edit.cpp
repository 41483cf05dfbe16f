/*
 * Keeps a working copy of the file's lines in lines_ and mirrors it in the list, so that list row
 * n stands for lines_[n - 1]. Adding and modifying take a checked entry from the fields, change
 * lines_ first and then redraw the row from it; deleting takes the same position out of both. Each
 * of these sets changed_ and drops the selection. The disk is touched only by Save, which runs
 * straight from "閉じる" or, on other ways of closing, through the question asked in closeEvent.
 */
#include "ui/codes/frm_fixed_edit.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/fixed_entries/fixed_entries_file.h"
#include "core/fixed_entries/fixed_entry_input.h"
#include "core/text/grouped_amount.h"
#include "ui/codes/close_question.h"
#include "ui/dialogs/window_icons.h"
#include "ui/toolkit/add_button.h"
#include "ui/toolkit/add_control.h"
#include "ui/toolkit/dialog_window.h"
#include "ui/toolkit/input_warnings.h"
#include "ui/toolkit/qt_text.h"
#include "ui/toolkit/report_list.h"
#include "ui/toolkit/report_list_view.h"

namespace velmora {
namespace {

// The values index both the texts built in ShowRow and the list's columns, so their order has to
// match the headings given to ReportListModel in the constructor.
enum Column { kDay, kCategory, kDescription, kAmount };

// Days 1 to 31, then 末日, in the order of cmbDay.
constexpr int kDayChoices = 32;

// Choices count from 0 and days from 1: choice 0 is day 1, choice 30 is day 31, and choice 31 is
// kLastDay. ChoiceOfDay is the inverse, so day 31 (choice 30) and the last day of the month
// (choice 31) stay distinct.
int DayOfChoice(int choice) { return choice < 31 ? choice + 1 : FixedEntry::kLastDay; }
int ChoiceOfDay(int day) { return day == FixedEntry::kLastDay ? 31 : day - 1; }

// Like the category editor: no button takes Enter.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left,
                        int top) {
  return AddButton(parent, name, caption, left, top, 855, 375, ButtonEnter::Ignored);
}

}  // namespace

// The file path and the lines are taken over by value, while context and table are kept as
// references and must outlive the window.
frmFixedEdit::frmFixedEdit(AppContext& context, std::filesystem::path file,
                           std::vector<FixedEntryLine> lines, const CategoryTable& table,
                           QWidget* parent)
    : QDialog(parent),
      context_(context),
      file_(std::move(file)),
      lines_(std::move(lines)),
      table_(table) {
  setObjectName(QStringLiteral("frmFixedEdit"));
  setWindowTitle(QStringLiteral("定例項目の編集"));
  setWindowIcon(CategoryEditorIcon());
  SetUpDialogWindow(*this, DialogBorder::FixedSingle, 3900, 3300, 5775, 3015);
  KeepOpenOnEscape(*this);

  rows_ = new ReportListModel({{QStringLiteral("日"), 450},
                               {QStringLiteral("区分"), 900},
                               {QStringLiteral("内訳"), 1380},
                               {QStringLiteral("金額"), 840, Qt::AlignRight}},
                              this);
  lvFixed = AddControl<ReportListView>(this, "lvFixed", 120, 120, 3615, 2775);
  lvFixed->setModel(rows_);
  lvFixed->SetColumnWidths(rows_->columns());

  Frame1 = AddControl<QGroupBox>(this, "Frame1", 3840, 120, 1815, 1815, QStringLiteral("詳細"));
  Label1 = AddControl<QLabel>(Frame1, "Label1", 120, 300, 495, 255, QStringLiteral("日"));
  cmbDay = AddControl<QComboBox>(Frame1, "cmbDay", 720, 270, 975, 300);
  Label2 = AddControl<QLabel>(Frame1, "Label2", 120, 660, 495, 255, QStringLiteral("区分"));
  cmbCode = AddControl<QComboBox>(Frame1, "cmbCode", 720, 630, 975, 300);
  Label3 = AddControl<QLabel>(Frame1, "Label3", 120, 1020, 495, 255, QStringLiteral("内訳"));
  txtContents = AddControl<QLineEdit>(Frame1, "txtContents", 720, 1005, 975, 270);
  Label4 = AddControl<QLabel>(Frame1, "Label4", 120, 1380, 495, 255, QStringLiteral("金額"));
  txtPrice = AddControl<QLineEdit>(Frame1, "txtPrice", 720, 1365, 975, 270);
  // With the input method off, keys reach the amount field directly instead of being composed
  // first.
  txtPrice->setAttribute(Qt::WA_InputMethodEnabled, false);
  for (int choice = 0; choice < kDayChoices; ++choice) {
    cmbDay->addItem(ToQString(DayText(DayOfChoice(choice))));
  }
  // Items go in unfiltered and in table order, so an index in cmbCode is also an index into
  // table_.categories. CheckedInput and lvFixed_ItemClick both depend on that.
  for (const Category& category : table_.categories) cmbCode->addItem(ToQString(category.name));

  cmdAdd = MakeButton(this, "cmdAdd", QStringLiteral("追加(&A)"), 3840, 2040);
  cmdModify = MakeButton(this, "cmdModify", QStringLiteral("修正(&M)"), 4800, 2040);
  cmdDelete = MakeButton(this, "cmdDelete", QStringLiteral("削除(&R)"), 3840, 2520);
  cmdClose = MakeButton(this, "cmdClose", QStringLiteral("閉じる(&C)"), 4800, 2520);

  // The list is created first but comes late in the tab order, so that Tab runs through the fields
  // and the editing buttons before reaching it.
  setTabOrder(cmbDay, cmbCode);
  setTabOrder(cmbCode, txtContents);
  setTabOrder(txtContents, txtPrice);
  setTabOrder(txtPrice, cmdAdd);
  setTabOrder(cmdAdd, cmdModify);
  setTabOrder(cmdModify, cmdDelete);
  setTabOrder(cmdDelete, lvFixed);
  setTabOrder(lvFixed, cmdClose);

  connect(cmdAdd, &QPushButton::clicked, this, &frmFixedEdit::cmdAdd_Click);
  connect(cmdModify, &QPushButton::clicked, this, &frmFixedEdit::cmdModify_Click);
  connect(cmdDelete, &QPushButton::clicked, this, &frmFixedEdit::cmdDelete_Click);
  connect(cmdClose, &QPushButton::clicked, this, &frmFixedEdit::cmdClose_Click);
  connect(lvFixed, &ReportListView::ItemClicked, this, &frmFixedEdit::lvFixed_ItemClick);

  // Ascending order matters: each index is then one past the rows shown so far, and ShowRow
  // appends.
  for (int index = 1; index <= static_cast<int>(lines_.size()); ++index) ShowRow(index);
  ClearSelection();
  cmbDay->setFocus();
}

// Takes a 1-based index from 1 to one past the current row count, and needs lines_ to hold the new
// content already.
void frmFixedEdit::ShowRow(int index) {
  const FixedEntryLine& line = lines_[static_cast<size_t>(index - 1)];
  QStringList texts;
  if (line.entry) {
    const FixedEntry& entry = *line.entry;
    // A code that the table does not contain is shown as the bare code, so the entry remains
    // recognisable.
    const std::optional<size_t> category = table_.Find(entry.code);
    texts = {ToQString(DayText(entry.day)),
             category ? ToQString(table_.categories[*category].name) : ToQString(entry.code),
             ToQString(entry.description), ToQString(GroupedAmount(entry.amount))};
  } else {
    // The line as it stands, so that the user sees what to correct.
    texts = {QStringLiteral("不正"), QString(), ToQString(line.text), QString()};
  }
  // An existing row is removed and inserted again in place. With three rows, index 2 replaces the
  // second row, while index 4 skips the removal and appends.
  if (index <= rows_->Count()) rows_->RemoveItem(index);
  rows_->AddItem(texts[kDay], index);
  for (int column = kCategory; column <= kAmount; ++column) {
    rows_->SetSubItem(index, column, texts[column]);
  }
}

void frmFixedEdit::lvFixed_ItemClick(int index) {
  const FixedEntryLine& line = lines_[static_cast<size_t>(index - 1)];
  cmdModify->setEnabled(true);
  cmdDelete->setEnabled(true);
  if (!line.entry) {
    // The fields start empty; what is typed replaces the invalid line on "修正".
    txtContents->clear();
    txtPrice->clear();
    return;
  }
  cmbDay->setCurrentIndex(ChoiceOfDay(line.entry->day));
  if (const std::optional<size_t> category = table_.Find(line.entry->code)) {
    cmbCode->setCurrentIndex(static_cast<int>(*category));
  }
  txtContents->setText(ToQString(line.entry->description));
  // The amount goes back as stored, without the grouping that the list adds for display.
  txtPrice->setText(ToQString(line.entry->amount));
}

// Each refusal shows its message and returns nothing, so callers can stop before touching lines_
// and the user's input stays in the fields.
std::optional<FixedEntry> frmFixedEdit::CheckedInput() {
  const int category = cmbCode->currentIndex();
  // The box reports -1 when nothing is chosen, for instance with an empty table. An empty code
  // then goes to the check instead of -1 being used as an index.
  const std::u16string code =
      category < 0 ? std::u16string() : table_.categories[static_cast<size_t>(category)].code;
  const std::u16string description = ToU16String(txtContents->text());
  const std::u16string amount = ToU16String(txtPrice->text());
  FixedEntryCheck check =
      CheckFixedEntryInput({DayOfChoice(cmbDay->currentIndex()), code, description, amount});
  switch (check.verdict) {
    case EntryInputVerdict::Incomplete:
      ShowWarning(MissingInputWarning());
      return std::nullopt;
    case EntryInputVerdict::Invalid:
      ShowWarning(InvalidInputWarning(ExpectedInput(check.invalid)));
      return std::nullopt;
    case EntryInputVerdict::Accepted:
      break;
  }
  // A member of a local variable is not moved implicitly on return, hence the explicit move.
  return std::move(check.entry);
}

void frmFixedEdit::cmdAdd_Click() {
  const std::optional<FixedEntry> entry = CheckedInput();
  if (!entry) return;
  // The line has to be in lines_ before ShowRow reads it; the new size is also its 1-based row.
  lines_.push_back(FixedEntryLine::Of(*entry));
  ShowRow(static_cast<int>(lines_.size()));
  changed_ = true;
  ClearSelection();
  // Day and category keep their choice for the next entry; only the texts are emptied.
  txtContents->clear();
  txtPrice->clear();
  cmbDay->setFocus();
}

// Index 0 means that no row is selected. The whole line is replaced, so an invalid line becomes a
// proper entry here, and a refused input leaves it as it was.
void frmFixedEdit::cmdModify_Click() {
  const int index = lvFixed->SelectedIndex();
  if (index == 0) return;
  const std::optional<FixedEntry> entry = CheckedInput();
  if (!entry) return;
  lines_[static_cast<size_t>(index - 1)] = FixedEntryLine::Of(*entry);
  ShowRow(index);
  changed_ = true;
  ClearSelection();
}

void frmFixedEdit::cmdDelete_Click() {
  const int index = lvFixed->SelectedIndex();
  if (index == 0) return;
  // Both sides lose the same position: deleting row 2 of 4 erases lines_[1], and the former row 3
  // becomes row 2 in the list and lines_[1] in the vector.
  lines_.erase(lines_.begin() + (index - 1));
  rows_->RemoveItem(index);
  changed_ = true;
  ClearSelection();
}

// Neither "修正" nor "削除" has a row to act on, and no row looks selected.
void frmFixedEdit::ClearSelection() {
  lvFixed->SelectIndex(0);
  cmdModify->setEnabled(false);
  cmdDelete->setEnabled(false);
}

bool frmFixedEdit::Save() {
  // On failure the old file is whole and the rows stay here, so the user can try again.
  if (WriteFixedEntriesFile(file_, lines_) != SaveOutcome::Saved) {
    ShowWarning({QStringLiteral("定例項目を保存できませんでした。"), QStringLiteral("保存エラー")});
    return false;
  }
  // Cleared only after a successful write, so a failed one still counts as unsaved when the window
  // is closed.
  changed_ = false;
  return true;
}

// Writes even when nothing was changed; after a failure the window stays open with its rows.
void frmFixedEdit::cmdClose_Click() {
  if (Save()) accept();
}

void frmFixedEdit::closeEvent(QCloseEvent* event) {
  AskBeforeClosing(*event, changed_, context_.prompts, this,
                   QStringLiteral("定例項目を保存しますか？"), [this] { return Save(); });
  // An event left ignored keeps the window open, so the base class must not process it as a
  // closing.
  if (event->isAccepted()) QDialog::closeEvent(event);
}

void frmFixedEdit::ShowWarning(const WarningText& warning) {
  context_.prompts.ShowMessage(this, warning.text, warning.title, MessageIcon::Warning,
                               MessageButtons::Ok);
}

}  // namespace velmora
