/*
 * Edits the list of category codes in memory and writes it back as a whole. Form_Load reads the
 * category file into rows_, cmdAdd_Click and cmdDelete_Click change those rows and set changed_,
 * and SaveAndReload writes them out and calls loadCode_ so that the owner can load the new codes.
 * The close button saves without asking, while the title bar's close box goes through closeEvent,
 * which asks first if there are changes. If the file cannot be read, the window warns and closes
 * itself, so that the unread file is not overwritten.
 */
#include "ui/codes/frm_code_edit.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <optional>
#include <variant>

#include "core/categories/new_category.h"
#include "core/files/small_file.h"
#include "core/program/program_files.h"
#include "ui/codes/close_question.h"
#include "ui/dialogs/window_icons.h"
#include "ui/toolkit/add_button.h"
#include "ui/toolkit/add_control.h"
#include "ui/toolkit/dialog_window.h"
#include "ui/toolkit/input_warnings.h"
#include "ui/toolkit/qt_text.h"
#include "ui/toolkit/report_list.h"
#include "ui/toolkit/report_list_view.h"
#include "ui/toolkit/too_large_warning.h"
#include "ui/toolkit/widen_to_text.h"

namespace velmora {
namespace {}  // namespace

// Builds the controls from positions in twips, sets the tab order, connects the signals and loads
// the rows last, since Form_Load uses the finished controls. `loadCode` is kept and called after
// each successful save, so whatever it captures must live as long as the window.
frmCodeEdit::frmCodeEdit(AppContext& context, std::function<void()> loadCode, QWidget* parent)
    : QDialog(parent), context_(context), loadCode_(std::move(loadCode)) {
  setObjectName(QStringLiteral("frmCodeEdit"));
  setWindowTitle(QStringLiteral("区分編集"));
  setWindowIcon(CategoryEditorIcon());
  SetUpDialogWindow(*this, DialogBorder::FixedSingle, 4725, 3600, 4125, 2775);
  KeepOpenOnEscape(*this);

  // The window is the model's parent and deletes it; the view merely uses it.
  rows_ =
      new ReportListModel({{QStringLiteral("コード"), 660}, {QStringLiteral("区分名"), 900}}, this);
  lvCode = AddControl<ReportListView>(this, "lvCode", 120, 120, 1935, 2535);
  lvCode->setModel(rows_);
  lvCode->SetColumnWidths(rows_->columns());
  // The name takes what the code leaves, so both columns show without a horizontal scroll bar.
  lvCode->horizontalHeader()->setStretchLastSection(true);
  lvCode->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  Frame1 = AddControl<QGroupBox>(this, "Frame1", 2160, 120, 1815, 1575, QStringLiteral("詳細"));
  Label1 = AddControl<QLabel>(Frame1, "Label1", 120, 240, 495, 255, QStringLiteral("コード"));
  txtCode = AddControl<QLineEdit>(Frame1, "txtCode", 960, 240, 615, 270);
  txtCode->setAlignment(Qt::AlignCenter);
  txtCode->setMaxLength(2);
  // Codes are digits, so the input method stays off and keys reach the box without a conversion
  // step.
  txtCode->setAttribute(Qt::WA_InputMethodEnabled, false);
  txtCode->setPlaceholderText(QStringLiteral("例: 01"));
  Label2 = AddControl<QLabel>(Frame1, "Label2", 120, 600, 615, 255, QStringLiteral("項目名"));
  txtContents = AddControl<QLineEdit>(Frame1, "txtContents", 120, 840, 1575, 270);
  // The code box was laid out for two digits; its example needs more, up to the name's edge.
  WidenToPlaceholder(*txtCode, txtContents->geometry().right() + 1);
  // The two radio buttons exclude each other because they share Frame1 as their parent.
  optIncome =
      AddControl<QRadioButton>(Frame1, "optIncome", 120, 1200, 735, 255, QStringLiteral("収入"));
  optExpenditure = AddControl<QRadioButton>(Frame1, "optExpenditure", 840, 1200, 735, 255,
                                            QStringLiteral("支出"));

  // Enter in the fields adds the row, as in the main window.
  cmdAdd = AddButton(this, "cmdAdd", QStringLiteral("追加(&A)"), 2160, 1800, 855, 375);
  cmdAdd->setDefault(true);
  // With Enter ignored here and on the close button, a stray Enter can neither delete a row nor
  // save and close.
  cmdDelete = AddButton(this, "cmdDelete", QStringLiteral("削除(&R)"), 3120, 1800, 855, 375,
                        ButtonEnter::Ignored);
  cmdClose = AddButton(this, "cmdClose", QStringLiteral("閉じる(&C)"), 2160, 2280, 1815, 375,
                       ButtonEnter::Ignored);

  // Each call places the second control right after the first, so the calls have to follow the
  // chain from start to end.
  setTabOrder(txtCode, txtContents);
  setTabOrder(txtContents, optIncome);
  setTabOrder(optIncome, optExpenditure);
  setTabOrder(optExpenditure, cmdAdd);
  setTabOrder(cmdAdd, cmdDelete);
  setTabOrder(cmdDelete, lvCode);
  setTabOrder(lvCode, cmdClose);

  connect(cmdAdd, &QPushButton::clicked, this, &frmCodeEdit::cmdAdd_Click);
  connect(cmdDelete, &QPushButton::clicked, this, &frmCodeEdit::cmdDelete_Click);
  connect(cmdClose, &QPushButton::clicked, this, &frmCodeEdit::cmdClose_Click);
  connect(lvCode, &ReportListView::ItemClicked, this, &frmCodeEdit::lvCode_ItemClick);

  Form_Load();
}

WarningText UnreadableCategoriesWarning() {
  return {QStringLiteral("区分コードを読み込めませんでした。"), QStringLiteral("読み込みエラー")};
}

void frmCodeEdit::Form_Load() {
  strCodeFile = context_.facts.Files().CategoryFile();
  // A missing file leaves the list empty. One that exists but cannot be read must not be
  // replaced by what the list would hold, so the window goes as soon as it has come up.
  SmallFileState state = SmallFileState::Read;
  // No value means the file was not read, and `state` then tells a file that is too large from
  // other failures. An empty list is a normal result and goes on below.
  const std::optional<std::vector<CategoryRow>> rows =
      ReadCategoryRowsForUpdate(strCodeFile, &state);
  if (!rows) {
    if (state == SmallFileState::TooLarge) {
      WarnTooLarge(context_.prompts, this, strCodeFile);
    } else {
      ShowWarning(UnreadableCategoriesWarning());
    }
    // This button would save the empty list over the file that could not be read.
    cmdClose->setEnabled(false);
    // Queued, because the constructor is still running: a window not yet shown has nothing to
    // close, and the call takes effect once the event loop runs.
    QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    return;
  }
  // Goes through AppendRow, which leaves changed_ alone, so a freshly loaded list closes without a
  // question.
  for (const CategoryRow& row : *rows) AppendRow(row);
  optIncome->setChecked(true);
  cmdDelete->setEnabled(false);
  txtCode->setFocus();
}

void frmCodeEdit::cmdAdd_Click() {
  const CategoryKind kind =
      optIncome->isChecked() ? CategoryKind::Income : CategoryKind::Expenditure;
  // Gives either the finished row or the reason for refusing it. The rows passed are those in the
  // list, so a code added a moment ago and not yet saved also counts as a duplicate.
  const auto checked = CheckNewCategory(kind, ToU16String(txtCode->text()),
                                        ToU16String(txtContents->text()), Rows());
  if (const auto* refusal = std::get_if<NewCategoryRefusal>(&checked)) {
    switch (*refusal) {
      case NewCategoryRefusal::MissingField:
        ShowWarning(MissingInputWarning());
        break;
      case NewCategoryRefusal::InvalidNumber:
        ShowWarning(InvalidInputWarning(kExpectedCategoryNumber));
        break;
      case NewCategoryRefusal::InvalidName:
        ShowWarning(InvalidInputWarning(kExpectedCategoryName));
        break;
      case NewCategoryRefusal::DuplicateCode:
        ShowWarning({QStringLiteral("コードが重複しています"), QStringLiteral("重複エラー")});
        break;
    }
    // Nothing is cleared on a refusal, so the user can correct what was typed.
    return;
  }
  AppendRow(std::get<CategoryRow>(checked));
  changed_ = true;
  txtCode->clear();
  txtContents->clear();
  txtCode->setFocus();
}

void frmCodeEdit::cmdDelete_Click() {
  // Index 0 means that no row is selected. The row leaves the list here; the file changes at the
  // next save.
  if (const int index = lvCode->SelectedIndex(); index > 0) {
    rows_->RemoveItem(index);
    changed_ = true;
  }
  cmdDelete->setEnabled(false);
  // The list view hands the selection on to the next row; with "削除" disabled no row may look
  // selected.
  lvCode->SelectIndex(0);
}

// Returns whether the rows reached the file. Both ways of closing use it, and a false result keeps
// the window open from the close button.
bool frmCodeEdit::SaveAndReload() {
  // On failure the old file is whole and the rows stay here, so the user can try again.
  if (WriteCategoryRows(strCodeFile, Rows()) != SaveOutcome::Saved) {
    ShowWarning(
        {QStringLiteral("区分コードを保存できませんでした。"), QStringLiteral("保存エラー")});
    return false;
  }
  // Cleared only after a successful write, so that after a failure the close box still asks. The
  // callback comes last because it is meant to find the new file in place.
  changed_ = false;
  loadCode_();
  return true;
}

void frmCodeEdit::cmdClose_Click() {
  // Saves even when nothing was changed; unlike closeEvent, it does not look at changed_.
  if (SaveAndReload()) accept();
}

void frmCodeEdit::closeEvent(QCloseEvent* event) {
  AskBeforeClosing(*event, changed_, context_.prompts, this,
                   QStringLiteral("区分コードを保存しますか？"),
                   [this] { return SaveAndReload(); });
  // A refused event must not reach QDialog, whose own handler would hide the window in spite of
  // the user's choice to stay.
  if (event->isAccepted()) QDialog::closeEvent(event);
}

void frmCodeEdit::lvCode_ItemClick() { cmdDelete->setEnabled(true); }

void frmCodeEdit::AppendRow(const CategoryRow& row) {
  // The index that AddItem returns is where the row really went, so the name lands beside its own
  // code.
  const int index = rows_->AddItem(ToQString(row.code));
  rows_->SetSubItem(index, 1, ToQString(row.name));
}

// The reverse of AppendRow: the list is the one place where the rows are kept, and both the
// duplicate check and the save read them from here. Items count from 1 to Count() inclusive.
std::vector<CategoryRow> frmCodeEdit::Rows() const {
  std::vector<CategoryRow> rows;
  rows.reserve(static_cast<size_t>(rows_->Count()));
  for (int index = 1; index <= rows_->Count(); ++index) {
    rows.push_back({ToU16String(rows_->Text(index)), ToU16String(rows_->SubItem(index, 1))});
  }
  return rows;
}

void frmCodeEdit::ShowWarning(const WarningText& warning) {
  context_.prompts.ShowMessage(this, warning.text, warning.title, MessageIcon::Warning,
                               MessageButtons::Ok);
}

}  // namespace velmora
