#include "ui/reports/frm_sum.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include "core/balance/carry_over_chains.h"
#include "core/folder/ledger_folder.h"
#include "core/program/program_files.h"
#include "core/reports/amount_format.h"
#include "core/reports/monthly_summary.h"
#include "core/reports/read_problems.h"
#include "core/text/ascii_text.h"
#include "core/text/grouped_amount.h"
#include "ui/print/print_action.h"
#include "ui/reports/period_line.h"
#include "ui/reports/report_icon.h"
#include "ui/reports/report_window.h"
#include "ui/toolkit/add_button.h"
#include "ui/toolkit/add_control.h"
#include "ui/toolkit/qt_text.h"
#include "ui/toolkit/report_list.h"
#include "ui/toolkit/report_list_view.h"
#include "ui/toolkit/twips.h"
#include "ui/toolkit/window_growth.h"

namespace velmora {
namespace {

const QString kCaption = QStringLiteral("月集計");

// A read-only amount box, right-aligned on the button-face colour, empty at first.
QLineEdit* AddAmountBox(QWidget& parent, const char* name, int left, int top) {
  auto* box = AddControl<QLineEdit>(&parent, name, left, top, 1455, 270);
  box->setReadOnly(true);
  box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  box->setAttribute(Qt::WA_InputMethodEnabled, false);
  // A line edit paints its background with the Base role, so the button colour is copied there;
  // the rest of the palette stays as it was.
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Button));
  box->setPalette(palette);
  return box;
}

// Works on a copy of the box's present palette, so the background set by AddAmountBox survives the
// change of text colour.
void SetTextColour(QLineEdit& box, const QColor& colour) {
  QPalette palette = box.palette();
  palette.setColor(QPalette::Text, colour);
  box.setPalette(palette);
}

constexpr int kListWidthTwips = 2655;

// The amount column is as wide as its widest figure needs; the name takes the rest.
ReportListView* AddSummaryList(QWidget& frame, const char* name) {
  auto* items = new ReportListModel(
      {{QStringLiteral("区分"), 1200, Qt::AlignLeft}, {QStringLiteral("金額"), 0, Qt::AlignRight}},
      &frame);
  auto* view = AddControl<ReportListView>(&frame, name, 120, 240, kListWidthTwips, 1695);
  view->setModel(items);
  view->SetColumnWidths(items->columns());
  view->SetShrinkableColumn(0, true);
  view->FitColumnToTexts(1, {}, kListWidthTwips);
  return view;
}

ReportListModel& Items(ReportListView& view) {
  return *static_cast<ReportListModel*>(view.model());
}

QString AmountText(int32_t amount) { return ToQString(FormatAmount(amount)); }

void FillList(ReportListView& view, const std::vector<SummaryRow>& rows) {
  ReportListModel& items = Items(view);
  QStringList amounts;
  for (const SummaryRow& row : rows) {
    const int index = items.AddItem(ToQString(row.name));
    items.SetSubItem(index, 1, AmountText(row.sum));
    amounts.append(items.SubItem(index, 1));
  }
  view.FitColumnToTexts(1, amounts, kListWidthTwips);
}

}  // namespace

frmSum::frmSum(AppContext& context, const QString& strSaveFilePath, int closingDay,
               CarryOverChains* carryOvers, QWidget* parent)
    : QDialog(parent),
      context_(context),
      closingDay_(closingDay),
      carryOvers_(carryOvers),
      cdlOpen(context.prompts, this) {
  SetUpReportWindow(*this, "frmSum", kCaption, 6030, 4095);
  setWindowIcon(ReportIcon(ReportKind::Summary));

  // Frame6 lies beneath the other two frames, bordering both and the strip below them.
  QGroupBox* Frame6 = AddControl<QGroupBox>(this, "Frame6", 120, 120, 5775, 3015, QString());
  QLabel* Label3 =
      AddControl<QLabel>(Frame6, "Label3", 3240, 2640, 855, 255, QStringLiteral("収入-支出"));
  txtTotal = AddAmountBox(*Frame6, "txtTotal", 4200, 2640);

  QGroupBox* Frame1 = AddControl<QGroupBox>(this, "Frame1", 120, 120, 2895, 2535, QString());
  QGroupBox* Frame3 =
      AddControl<QGroupBox>(Frame1, "Frame3", 0, 0, 2895, 2055, QStringLiteral("収入"));
  lvIncome = AddSummaryList(*Frame3, "lvIncome");
  QLabel* Label1 =
      AddControl<QLabel>(Frame1, "Label1", 840, 2160, 375, 255, QStringLiteral("合計"));
  txtIncome = AddAmountBox(*Frame1, "txtIncome", 1320, 2160);

  QGroupBox* Frame4 = AddControl<QGroupBox>(this, "Frame4", 3000, 120, 2895, 2535, QString());
  QGroupBox* Frame2 =
      AddControl<QGroupBox>(Frame4, "Frame2", 0, 0, 2895, 2055, QStringLiteral("支出"));
  lvExpenditure = AddSummaryList(*Frame2, "lvExpenditure");
  QLabel* Label2 =
      AddControl<QLabel>(Frame4, "Label2", 840, 2160, 375, 255, QStringLiteral("合計"));
  txtExpenditure = AddAmountBox(*Frame4, "txtExpenditure", 1320, 2160);

  QPushButton* cmdSelect =
      AddButton(this, "cmdSelect", QStringLiteral("データの選択(&S)..."), 2760, 3600, 1695, 375);
  QPushButton* cmdClose =
      AddButton(this, "cmdClose", QStringLiteral("閉じる(&C)"), 4680, 3600, 1215, 375);
  cmdClose->setDefault(true);
  // Frame6 was made first to lie beneath; its box still comes after the other two in the
  // focus order, and the window opens with the income list in focus.
  setTabOrder(txtExpenditure, txtTotal);
  setTabOrder(txtTotal, cmdSelect);
  connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);

  AddPrintAction(*this, context_, [this] {
    return MonthPrintOf(context_, PrintKind::Summary, shownPath_, closingDay_, {}, {}, carryOvers_);
  });

  // The money carried over, in a row of its own below the three boxes, lined up with them.
  QLabel* lblCarriedIn =
      AddControl<QLabel>(this, "lblCarriedIn", 480, 3270, 855, 255, QStringLiteral("前月繰越"));
  txtCarriedIn = AddAmountBox(*this, "txtCarriedIn", 1440, 3240);
  QLabel* lblCarriedOut =
      AddControl<QLabel>(this, "lblCarriedOut", 3360, 3270, 855, 255, QStringLiteral("次月繰越"));
  txtCarriedOut = AddAmountBox(*this, "txtCarriedOut", 4320, 3240);
  // Beside the buttons, in red, the month that leaves the carry-over unknown, so that the user
  // sees which file to mend without pointing at a box.
  lblCarryOverUnknown = AddControl<QLabel>(this, "lblCarryOverUnknown", 120, 3660, 2580, 255);
  lblCarryOverUnknown->setStyleSheet(QStringLiteral("color: rgb(200, 0, 0);"));
  lblCarryOverUnknown->hide();

  periodLine_.emplace(*this);
  periodLine_->Fit(closingDay_);
  // The two lists share what the window grows by; the totals and buttons keep to its corner.
  new WindowGrowth(*this, {{&periodLine_->label(), 0, 0, 1},
                           {Frame6, 0, 0, 1, 1},
                           {Label3, 1, 1},
                           {txtTotal, 1, 1},
                           {Frame1, 0, 0, 0.5, 1},
                           {Frame3, 0, 0, 0.5, 1},
                           {lvIncome, 0, 0, 0.5, 1},
                           {Label1, 0.5, 1},
                           {txtIncome, 0.5, 1},
                           {Frame4, 0.5, 0, 0.5, 1},
                           {Frame2, 0, 0, 0.5, 1},
                           {lvExpenditure, 0, 0, 0.5, 1},
                           {Label2, 0.5, 1},
                           {txtExpenditure, 0.5, 1},
                           {lblCarriedIn, 0.5, 1},
                           {txtCarriedIn, 0.5, 1},
                           {lblCarriedOut, 1, 1},
                           {txtCarriedOut, 1, 1},
                           {lblCarryOverUnknown, 0, 1, 1},
                           {cmdSelect, 1, 1},
                           {cmdClose, 1, 1}});

  if (!strSaveFilePath.isEmpty()) Summarize(strSaveFilePath);
}

// The lists are cleared whatever happens; the boxes change only as far as the summary got,
// and a line it could not take clears them too, so that no other file's totals stay under
// this file's name.
void frmSum::Summarize(const QString& path) {
  ClearLists();
  setWindowTitle(ReportTitle(kCaption, path, closingDay_));
  periodLine_->Show(path);
  shownPath_ = path;
  ShowCarryOver(path);
  const MonthlySummary summary =
      velmora::Summarize(CategoryCodeFile(context_.facts), ReportSpan(path, closingDay_));
  if (summary.refusal) {
    ClearBoxes();
    ReportRefusedLine(context_.prompts, this, *summary.refusal);
    return;
  }
  using Stage = MonthlySummary::Stage;
  if (summary.stage == Stage::CodeFileMissing || summary.stage == Stage::Failed) return;

  FillList(*lvIncome, summary.incomeRows);
  FillList(*lvExpenditure, summary.expenditureRows);
  txtIncome->setText(AmountText(summary.incomeTotal));
  txtExpenditure->setText(AmountText(summary.expenditureTotal));
  if (summary.stage != Stage::Complete) return;

  SetTextColour(*txtTotal, summary.difference < 0 ? QColor(255, 0, 0) : QColor(0, 0, 0));
  txtTotal->setText(AmountText(summary.difference));
}

void frmSum::cmdSelect_Click() {
  const std::optional<QString> chosen = ChooseLedgerFile(cdlOpen, kFileDialogOverwritePrompt);
  if (!chosen) return;
  if (LedgerFileOpens(*chosen)) {
    Summarize(*chosen);
    return;
  }
  ClearLists();
  ClearBoxes();
  setWindowTitle(kCaption);
  periodLine_->Show(QString());
  shownPath_.clear();
  ReportUnreadableLedger(context_.prompts, this);
}

void frmSum::ClearLists() {
  for (ReportListView* view : {lvIncome, lvExpenditure}) {
    Items(*view).Clear();
    view->FitColumnToTexts(1, {}, kListWidthTwips);
  }
}

void frmSum::ClearBoxes() {
  for (QLineEdit* box : {txtIncome, txtExpenditure, txtTotal}) box->clear();
}

// The chain reads every month before this one, so it runs on the window's worker; the boxes
// stay empty until it is done, and for a ledger that names no month.
void frmSum::ShowCarryOver(const QString& path) {
  const int generation = ++generation_;
  for (QLineEdit* box : {txtCarriedIn, txtCarriedOut}) {
    box->clear();
    box->setToolTip(QString());
  }
  lblCarryOverUnknown->hide();
  const std::filesystem::path ledger = ToPath(path);
  const std::optional<LedgerMonth> month = LedgerMonth::FromFileName(ledger);
  if (!carryOvers_ || !month) return;
  const std::optional<BalanceFile> balances = ReadBalanceFile(context_.facts.Files().BalanceFile());
  const std::shared_ptr<CarryOverChain> chain =
      carryOvers_->For(CategoryCodeFile(context_.facts), ledger.parent_path(), closingDay_);
  const std::vector<BalanceCheckpoint> checkpoints =
      balances ? balances->checkpoints : std::vector<BalanceCheckpoint>{};
  carryOverWorker_.Start([this, generation, chain, checkpoints, month](std::stop_token stop) {
    const std::optional<MonthCarryOver> around = chain->Around(*month, checkpoints, stop);
    if (!around) return;
    QMetaObject::invokeMethod(
        this,
        [this, generation, around] {
          if (generation != generation_) return;
          SetCarryOverBox(*txtCarriedIn, around->carriedIn);
          SetCarryOverBox(*txtCarriedOut, around->carriedOut);
          // 次月繰越 is unknown whenever 前月繰越 is, and names the same file then.
          if (!around->carriedOut.amount) {
            lblCarryOverUnknown->setText(
                PathToQString(around->carriedOut.unreadableFile.filename()) +
                QStringLiteral(" を集計できません"));
            lblCarryOverUnknown->show();
          }
        },
        Qt::QueuedConnection);
  });
}

// An amount in grouped digits, red when below zero; "—" with the file that could not be summed
// named in its tip, never a figure that leaves that month out.
void frmSum::SetCarryOverBox(QLineEdit& box, const CarryOver& carried) {
  if (!carried.amount) {
    box.setText(QStringLiteral("—"));
    box.setToolTip(ToQString(UnknownCarryOverText(carried.unreadableFile)));
    return;
  }
  SetTextColour(box, *carried.amount < 0 ? QColor(255, 0, 0) : QColor(0, 0, 0));
  box.setText(ToQString(GroupedAmount(DecimalText(*carried.amount))));
}

}  // namespace velmora
