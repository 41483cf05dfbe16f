#include "ui/main/frm_main.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>

#include "core/folder/month_of_ledger.h"
#include "core/ledger/entry.h"
#include "core/ledger/entry_input.h"
#include "ui/main/description_completer.h"
#include "ui/main/entry_list_model.h"
#include "ui/toolkit/add_button.h"
#include "ui/toolkit/add_control.h"
#include "ui/toolkit/input_warnings.h"
#include "ui/toolkit/popup_enter.h"
#include "ui/toolkit/qt_text.h"
#include "ui/toolkit/report_list_view.h"
#include "ui/toolkit/status_panels.h"
#include "ui/toolkit/twips.h"

namespace velmora {

namespace {

constexpr int kInnerWidthTwips = 8655;
constexpr int kInnerHeightTwips = 4785;
constexpr int kLeastOuterWidthTwips = 6000;
constexpr int kLeastOuterHeightTwips = 3500;
// Distances kept from the inner area's right and bottom edges when the window's size changes.
constexpr int kFrameFromRightTwips = 2415;
// Taken from the starting layout: the inner width less the control's left edge, 8655 - 7440 = 1215
// for cmdDelete, or less the list's width, 8655 - 6015 = 2640.
constexpr int kDeleteFromRightTwips = 1215;
constexpr int kListWidthLessTwips = 2640;
constexpr int kListHeightLessTwips = 300;

QLabel* AddLabel(QWidget* frame, const char* name, const QString& caption, int left, int top) {
  return AddControl<QLabel>(frame, name, left, top, 375, 255, caption);
}

}  // namespace

frmMain::frmMain(AppContext& context, ProgramState& state, const QIcon& mainIcon,
                 const QString& startupFile, QWidget* parent)
    : QMainWindow(parent),
      context_(context),
      state_(state),
      mainIcon_(mainIcon),
      session_(context, state, this, cdlOpen, *this),
      document_(session_.document()),
      entries_(new EntryListModel(document_, this)),
      cdlOpen(context.prompts, this) {
  document_.SetListener(entries_);
  setObjectName(QStringLiteral("frmMain"));
  BuildMenu();
  BuildControls();
  BuildHistory();
  setAcceptDrops(true);
  resize(TwipsToPixels(kInnerWidthTwips),
         TwipsToPixels(kInnerHeightTwips) + menuBar()->sizeHint().height());
  InitForm();
  // The journal is attached before the start-up's first change (the automatic load, a new
  // month and its fixed entries), and the user decides about the unsaved work of a crash
  // before a new book is started.
  StartJournalSync();
  const bool recovered = session_.RecoverUnsavedChanges();
  const std::u16string lastLedger = LoadSettings();
  session_.OpenAtStart(recovered, startupFile, lastLedger);
}

// The list and its model outlive the document, which is a member; they must not reach it.
frmMain::~frmMain() {
  document_.SetListener(nullptr);
  lvList->setModel(nullptr);
}

QString frmMain::strSaveFilePath() const { return PathToQString(document_.path()); }

void frmMain::BuildControls() {
  auto* inner = new QWidget(this);
  inner->setObjectName(QStringLiteral("innerArea"));
  setCentralWidget(inner);

  lvList = AddControl<ReportListView>(inner, "lvList", 120, 0, 6015, 4455);
  lvList->setModel(entries_);
  lvList->SetColumnWidths(EntryListModel::Columns());
  // The description gives way before the amount is cut, and takes what a widened list gains.
  lvList->SetShrinkableColumn(3, true);
  // The frame shows the selected entry whatever selected it, so that cmdAdd and cmdDelete act on
  // the entry the user sees in it.
  connect(lvList, &ReportListView::SelectedItemChanged, this, &frmMain::ShowSelectedEntry);

  Frame1 = AddControl<QGroupBox>(inner, "Frame1", 6240, 0, 2295, 1935, QStringLiteral("入力情報"));
  Label1 = AddLabel(Frame1, "Label1", QStringLiteral("日付"), 120, 375);
  txtDate = AddControl<QLineEdit>(Frame1, "txtDate", 600, 360, 1215, 270);
  Label2 = AddLabel(Frame1, "Label2", QStringLiteral("区分"), 120, 765);
  cmbCode = AddControl<QComboBox>(Frame1, "cmbCode", 600, 720, 1455, 300);
  // view() makes the drop-down list with its own filter first.
  LetEnterOnlyPick(*cmbCode->view());
  Label3 = AddLabel(Frame1, "Label3", QStringLiteral("内訳"), 120, 1095);
  txtContents = AddControl<QLineEdit>(Frame1, "txtContents", 600, 1080, 1455, 270);
  Label4 = AddLabel(Frame1, "Label4", QStringLiteral("金額"), 120, 1455);
  txtPrice = AddControl<QLineEdit>(Frame1, "txtPrice", 600, 1440, 1455, 270);
  // Dates and amounts are typed in plain digits; the description takes Japanese.
  txtDate->setAttribute(Qt::WA_InputMethodEnabled, false);
  txtPrice->setAttribute(Qt::WA_InputMethodEnabled, false);
  completer_ = new DescriptionCompleter(*txtContents);
  connect(completer_, &DescriptionCompleter::Chosen, this, &frmMain::TakeSuggestion);
  // The suggestions follow every entry that comes or goes: typed, undone, redone or recovered;
  // a modified entry's old description counts once less.
  connect(entries_, &EntryListModel::EntryPutIn, this, [this](int row) {
    const EntryFieldBytes fields = document_.ledger().FieldBytes(static_cast<size_t>(row));
    completer_->Learn(fields.description, fields.code);
  });
  connect(entries_, &EntryListModel::EntryTakingOut, this, [this](int row) {
    completer_->Forget(document_.ledger().FieldBytes(static_cast<size_t>(row)).description);
  });

  cmdAdd = AddButton(inner, "cmdAdd", QStringLiteral("追加(&A)"), 6240, 2040, 1095, 375);
  cmdAdd->setDefault(true);
  connect(cmdAdd, &QPushButton::clicked, this, &frmMain::cmdAdd_Click);
  cmdDelete = AddButton(inner, "cmdDelete", QStringLiteral("削除(&R)"), 7440, 2040, 1095, 375);
  cmdDelete->setEnabled(false);
  connect(cmdDelete, &QPushButton::clicked, this, &frmMain::cmdDelete_Click);

  // A main window has no default button of its own, so Enter anywhere in it presses cmdAdd.
  for (QKeySequence key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
    auto* shortcut = new QShortcut(key, this);
    connect(shortcut, &QShortcut::activated, cmdAdd, &QPushButton::click);
  }

  setTabOrder(lvList, cmdAdd);
  setTabOrder(cmdAdd, cmdDelete);
  setTabOrder(cmdDelete, txtDate);
  setTabOrder(txtDate, cmbCode);
  setTabOrder(cmbCode, txtContents);
  setTabOrder(txtContents, txtPrice);

  stbStatus = new StatusPanels(context_.facts, this);
  stbStatus->setObjectName(QStringLiteral("stbStatus"));
  setStatusBar(stbStatus);
}

void frmMain::ShowSelectedEntry(int index) {
  if (index == 0) {
    SetAddingMode();
    return;
  }
  const Ledger& ledger = document_.ledger();
  const auto entry = static_cast<size_t>(index - 1);
  const std::u16string description = ledger.Description(entry);
  if (RefuseLongDescription(description.size())) return;
  txtDate->setText(ToQString(ledger.Date(entry)));
  if (std::optional<size_t> category = state_.categories.Find(ledger.Code(entry))) {
    cmbCode->setCurrentIndex(static_cast<int>(*category));
  }
  txtContents->setText(ToQString(description));
  txtPrice->setText(ToQString(ledger.Amount(entry)));
  intEditIndex_ = index;
  cmdDelete->setEnabled(true);
  cmdAdd->setText(QStringLiteral("修正(&M)"));
}

void frmMain::cmdAdd_Click() {
  const std::u16string date = ToU16String(txtDate->text());
  const std::u16string description = ToU16String(txtContents->text());
  const std::u16string amount = ToU16String(txtPrice->text());
  const int category = cmbCode->currentIndex();
  const std::u16string year = YearForTypedDate(date, session_.YearReference());
  EntryInputCheck check = CheckEntryInput({date, category >= 0, description, amount, year});
  std::optional<std::string> line;
  if (check.verdict == EntryInputVerdict::Accepted) {
    // The checks leave only a category code that CP932 cannot hold to be refused here.
    line = EncodeEntryLine(check.date,
                           state_.categories.categories[static_cast<size_t>(category)].code,
                           description, check.amount);
    if (!line) check = {EntryInputVerdict::Invalid, {}, {}, EntryField::None};
  }
  switch (check.verdict) {
    case EntryInputVerdict::Incomplete:
      ShowInputMessage(MissingInputWarning());
      return;
    case EntryInputVerdict::Invalid:
      ShowInputMessage(InvalidInputWarning(ExpectedInput(check.invalid)));
      return;
    case EntryInputVerdict::Accepted:
      break;
  }
  const std::u16string name = ToU16String(cmbCode->currentText());
  const int modified = intEditIndex_;
  // Left before the list changes, so that no neighbour of a moved entry takes its selection.
  ReturnToAdding();
  if (modified != 0) {
    document_.Modify(static_cast<size_t>(modified - 1), *line, name);
  } else {
    document_.Add(*line, name);
  }
  DocumentChanged();
  ResetInputFrame();
}

void frmMain::cmdDelete_Click() {
  const int selected = lvList->SelectedIndex();
  if (selected == 0) return;
  ReturnToAdding();
  document_.Delete(static_cast<size_t>(selected - 1));
  DocumentChanged();
  ResetInputFrame();
}

void frmMain::TakeSuggestion(const QString& description, const QString& code) {
  txtContents->setText(description);
  if (std::optional<size_t> category = state_.categories.Find(ToU16String(code))) {
    cmbCode->setCurrentIndex(static_cast<int>(*category));
  }
}

void frmMain::ShowInputMessage(const WarningText& warning) {
  ShowInputWarning(context_.prompts, this, warning, state_.preferences.nonMsg);
}

void frmMain::ReturnToAdding() {
  // No entry stays selected for cmdDelete to remove unasked.
  lvList->SelectIndex(0);
  SetAddingMode();
}

void frmMain::SetAddingMode() {
  intEditIndex_ = 0;
  cmdAdd->setText(QStringLiteral("追加(&A)"));
  cmdDelete->setEnabled(false);
}

// Setting a box's text empties its own undo history, which clear() would extend: the next
// undo key then takes back the ledger's step rather than the typing that step used.
void frmMain::ResetInputFrame() {
  cmbCode->setCurrentIndex(0);
  txtContents->setText(QString());
  txtPrice->setText(QString());
  txtDate->setText(txtDate->text());
  txtDate->setFocus();
}

void frmMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FollowSize();
}

void frmMain::FollowSize() {
  // A minimized window is neither enlarged to the least size nor laid out.
  if (isMinimized()) return;
  const QSize outer = OuterGeometry().size();
  const int leastWidth = TwipsToPixels(kLeastOuterWidthTwips);
  const int leastHeight = TwipsToPixels(kLeastOuterHeightTwips);
  // The shortfall is measured on the outer size but added to the inner one, as the frame around
  // the window keeps its thickness. A window 20 pixels too narrow but tall enough gets width() +
  // 20 and an unchanged height.
  if (outer.width() < leastWidth || outer.height() < leastHeight) {
    // The resize is itself a size change, which lays the controls out.
    resize(width() + std::max(0, leastWidth - outer.width()),
           height() + std::max(0, leastHeight - outer.height()));
    return;
  }
  const int innerWidth = PixelsToTwips(width());
  // Counts the status bar but not the menu bar, the same measure as kInnerHeightTwips.
  const int innerHeight = PixelsToTwips(centralWidget()->height() + stbStatus->height());
  // Only the horizontal place changes. At the starting width this gives 8655 - 2415 = 6240 twips,
  // where BuildControls put the frame; a wider window moves it right and the list takes up the
  // added width.
  Frame1->move(TwipsToPixels(innerWidth - kFrameFromRightTwips), Frame1->y());
  cmdAdd->move(TwipsToPixels(innerWidth - kFrameFromRightTwips), cmdAdd->y());
  cmdDelete->move(TwipsToPixels(innerWidth - kDeleteFromRightTwips), cmdDelete->y());
  lvList->resize(TwipsToPixels(innerWidth - kListWidthLessTwips),
                 TwipsToPixels(innerHeight - kListHeightLessTwips));
}

}  // namespace velmora
