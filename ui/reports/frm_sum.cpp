#include "ui/reports/frm_sum.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/reports/amount_format.h"
#include "core/reports/monthly_summary.h"
#include "ui/reports/report_icon.h"
#include "ui/reports/report_window.h"
#include "ui/toolkit/report_list.h"
#include "ui/toolkit/report_list_view.h"
#include "ui/toolkit/twips.h"

namespace velmora {
namespace {

QGroupBox* AddFrame(QWidget& parent, const char* name, const QString& caption, int left, int top,
                    int width, int height) {
  auto* frame = new QGroupBox(caption, &parent);
  frame->setObjectName(QString::fromLatin1(name));
  PlaceInTwips(*frame, left, top, width, height);
  return frame;
}

void AddLabel(QWidget& parent, const char* name, const QString& caption, int left, int top,
              int width, int height) {
  auto* label = new QLabel(caption, &parent);
  label->setObjectName(QString::fromLatin1(name));
  PlaceInTwips(*label, left, top, width, height);
}

// A read-only amount box, right-aligned on the button-face colour, empty at first.
QLineEdit* AddAmountBox(QWidget& parent, const char* name, int left, int top) {
  auto* box = new QLineEdit(&parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setReadOnly(true);
  box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  box->setAttribute(Qt::WA_InputMethodEnabled, false);
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Button));
  box->setPalette(palette);
  PlaceInTwips(*box, left, top, 1455, 270);
  return box;
}

void SetTextColour(QLineEdit& box, const QColor& colour) {
  QPalette palette = box.palette();
  palette.setColor(QPalette::Text, colour);
  box.setPalette(palette);
}

ReportListModel* AddSummaryList(QWidget& frame, const char* name) {
  auto* items = new ReportListModel({{QStringLiteral("区分"), 1200, Qt::AlignLeft},
                                     {QStringLiteral("金額"), 1440, Qt::AlignLeft}},
                                    &frame);
  auto* view = new ReportListView(&frame);
  view->setObjectName(QString::fromLatin1(name));
  view->setModel(items);
  view->SetColumnWidths(items->columns());
  view->SetShrinkableColumn(1);
  PlaceInTwips(*view, 120, 240, 2655, 1695);
  return items;
}

QString AmountText(int32_t amount) { return QString::fromStdU16String(FormatAmount(amount)); }

void FillList(ReportListModel& items, const std::vector<SummaryRow>& rows) {
  for (const SummaryRow& row : rows) {
    const int index = items.AddItem(QString::fromStdU16String(row.name));
    items.SetSubItem(index, 1, AmountText(row.sum));
  }
}

}  // namespace

frmSum::frmSum(AppContext& context, const QString& strSaveFilePath, QWidget* parent)
    : QDialog(parent), context_(context), cdlOpen(context.prompts, this) {
  SetUpReportWindow(*this, "frmSum", QStringLiteral("月集計"), 6030, 3735);
  setWindowIcon(ReportIcon(ReportKind::Summary));

  // Frame6 lies beneath the other two frames, bordering both and the strip below them.
  QGroupBox* Frame6 = AddFrame(*this, "Frame6", QString(), 120, 120, 5775, 3015);
  AddLabel(*Frame6, "Label3", QStringLiteral("収入-支出"), 3240, 2640, 855, 255);
  txtTotal = AddAmountBox(*Frame6, "txtTotal", 4200, 2640);

  QGroupBox* Frame1 = AddFrame(*this, "Frame1", QString(), 120, 120, 2895, 2535);
  QGroupBox* Frame3 = AddFrame(*Frame1, "Frame3", QStringLiteral("収入"), 0, 0, 2895, 2055);
  incomeItems_ = AddSummaryList(*Frame3, "lvIncome");
  AddLabel(*Frame1, "Label1", QStringLiteral("合計"), 840, 2160, 375, 255);
  txtIncome = AddAmountBox(*Frame1, "txtIncome", 1320, 2160);

  QGroupBox* Frame4 = AddFrame(*this, "Frame4", QString(), 3000, 120, 2895, 2535);
  QGroupBox* Frame2 = AddFrame(*Frame4, "Frame2", QStringLiteral("支出"), 0, 0, 2895, 2055);
  expenditureItems_ = AddSummaryList(*Frame2, "lvExpenditure");
  AddLabel(*Frame4, "Label2", QStringLiteral("合計"), 840, 2160, 375, 255);
  txtExpenditure = AddAmountBox(*Frame4, "txtExpenditure", 1320, 2160);

  QPushButton* cmdSelect =
      AddButton(*this, "cmdSelect", QStringLiteral("データの選択"), 3120, 3240, 1335, 375);
  QPushButton* cmdClose =
      AddButton(*this, "cmdClose", QStringLiteral("閉じる"), 4680, 3240, 1215, 375);
  cmdClose->setDefault(true);
  // Frame6 was made first to lie beneath; its box still comes after the other two in the
  // focus order, and the window opens with the income list in focus.
  setTabOrder(txtExpenditure, txtTotal);
  setTabOrder(txtTotal, cmdSelect);
  connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);

  if (!strSaveFilePath.isEmpty()) Summarize(strSaveFilePath);
}

// The lists are cleared whatever happens; the boxes change only as far as the summary got.
void frmSum::Summarize(const QString& path) {
  incomeItems_->Clear();
  expenditureItems_->Clear();
  const MonthlySummary summary =
      velmora::Summarize(CategoryCodeFile(context_.facts), ToFilePath(path));
  using Stage = MonthlySummary::Stage;
  if (summary.stage == Stage::CodeFileMissing || summary.stage == Stage::Failed) return;

  FillList(*incomeItems_, summary.incomeRows);
  FillList(*expenditureItems_, summary.expenditureRows);
  txtIncome->setText(AmountText(summary.incomeTotal));
  txtExpenditure->setText(AmountText(summary.expenditureTotal));
  if (summary.stage != Stage::Complete) return;

  SetTextColour(*txtTotal, summary.difference < 0 ? QColor(255, 0, 0) : QColor(0, 0, 0));
  txtTotal->setText(AmountText(summary.difference));
}

void frmSum::cmdSelect_Click() {
  const std::optional<QString> chosen = ChooseLedgerFile(cdlOpen, kFileDialogOverwritePrompt);
  if (chosen) Summarize(*chosen);
}

}  // namespace velmora
