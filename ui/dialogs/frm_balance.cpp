/*
 * Runs the balance settings window. The constructor settles today's ledger month and the folder,
 * then starts a computation on the worker, whose result is posted back to the window's thread and
 * unlocks the adjustment button. Both editing buttons build a checkpoint and pass it to Write, and
 * a successful write starts the computation again, because the checkpoints are part of its input.
 */
#include "ui/dialogs/frm_balance.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/balance/balance_input.h"
#include "core/balance/carry_over_chains.h"
#include "core/program/program_files.h"
#include "core/reports/read_problems.h"
#include "core/text/ascii_text.h"
#include "core/text/grouped_amount.h"
#include "ui/dialogs/window_icons.h"
#include "ui/reports/report_window.h"
#include "ui/toolkit/add_button.h"
#include "ui/toolkit/add_control.h"
#include "ui/toolkit/dialog_window.h"
#include "ui/toolkit/prompts.h"
#include "ui/toolkit/qt_text.h"
#include "ui/toolkit/twips.h"

namespace velmora {
namespace {

const QString kCaption = QStringLiteral("残高の設定");

// The year is padded to four digits and the month is not: March 2026 reads 2026/3.
QString MonthText(LedgerMonth month) {
  return QStringLiteral("%1/%2").arg(month.year, 4, 10, QLatin1Char('0')).arg(month.month);
}

QString BalanceText(int64_t amount) { return ToQString(GroupedAmount(DecimalText(amount))); }

}  // namespace

frmBalance::frmBalance(AppContext& context, const QString& ledgerPath, int closingDay,
                       CarryOverChains& carryOvers, QWidget* parent)
    : QDialog(parent), context_(context), closingDay_(closingDay), carryOvers_(carryOvers) {
  setObjectName(QStringLiteral("frmBalance"));
  setWindowTitle(kCaption);
  setWindowIcon(SettingsIcon());
  SetUpDialogWindow(*this, DialogBorder::FixedSingle, 4725, 4365, 5010, 2295);
  KeepOpenOnEscape(*this);

  const QDate now = context.facts.Now().date();
  // The month depends on the closing day as well as on the date, so it is not simply taken from
  // the calendar.
  today_ = MonthOfDay({now.year(), now.month(), now.day()}, closingDay);
  const std::filesystem::path ledger = ToPath(ledgerPath);
  if (!ledgerPath.isEmpty()) folder_ = ledger.parent_path();
  // The month field starts from the open ledger's file name, or from today's month if the name
  // gives none. This only presets the field; ComputeToday works on today_ regardless.
  const LedgerMonth shown = LedgerMonth::FromFileName(ledger).value_or(today_);

  AddControl<QLabel>(this, "lblMonth", 120, 150, 1095, 255, QStringLiteral("月"));
  txtMonth = AddControl<QLineEdit>(this, "txtMonth", 1320, 120, 1455, 270);
  txtMonth->setText(MonthText(shown));
  AddControl<QLabel>(this, "lblBase", 120, 510, 1095, 255, QStringLiteral("基本残高"));
  txtBase = AddControl<QLineEdit>(this, "txtBase", 1320, 480, 1455, 270);
  cmdSetBase = AddButton(this, "cmdSetBase", QStringLiteral("設定(&S)"), 2880, 450, 2010, 375);
  AddControl<QLabel>(this, "lblNow", 120, 990, 1095, 255, QStringLiteral("今の残高"));
  txtNow = AddControl<QLineEdit>(this, "txtNow", 1320, 960, 1455, 270);
  cmdAdjust =
      AddButton(this, "cmdAdjust", QStringLiteral("今の残高に合わせる(&A)"), 2880, 930, 2010, 375);
  cmdAdjust->setEnabled(false);
  lblComputed = AddControl<QLabel>(this, "lblComputed", 120, 1410, 4770, 255, QString());
  cmdClose = AddButton(this, "cmdClose", QStringLiteral("閉じる(&C)"), 3795, 1800, 1095, 375);
  // Enter in a text field closes the window rather than writing a checkpoint.
  cmdClose->setDefault(true);

  // Needs cmdClose to exist already, since it may move it.
  ShowFileProblems();

  connect(cmdSetBase, &QPushButton::clicked, this, [this] { cmdSetBase_Click(); });
  connect(cmdAdjust, &QPushButton::clicked, this, [this] { cmdAdjust_Click(); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
  ComputeToday();
}

// The lines of the balance file that do not read stay in it as they are, ignored; the user is
// told which, in red above 閉じる, the window growing by the two lines the sentence wraps to.
// Without them the window keeps its layout.
void frmBalance::ShowFileProblems() {
  SmallFileState state = SmallFileState::Read;
  const std::optional<BalanceFile> balances =
      ReadBalanceFile(context_.facts.Files().BalanceFile(), &state);
  const std::vector<std::u16string> problems = DescribeBalanceProblems(balances, state);
  // Created even when there is nothing to report, so the pointer is valid either way; the window
  // owns it as its parent.
  lblProblems = MakeProblemsLabel();
  lblProblems->setParent(this);
  if (problems.empty()) return;
  // The label takes the button's old place, from 1800 to 2310. The button moves down by 600 to
  // 2400, and the inner height grows by the same 600, from 2295 to 2895.
  PlaceInTwips(*lblProblems, 120, 1800, 4770, 510);
  ShowProblems(*lblProblems, problems);
  PlaceInTwips(*cmdClose, 3795, 2400, 1095, 375);
  FixInnerSizeInTwips(*this, 5010, 2895);
}

// What the ledgers give for today's month so far: its 前月繰越 plus its own 収支 and
// corrections, the figure 集計 shows as 次月繰越.
void frmBalance::ComputeToday() {
  // The old figure is dropped and the button disabled before anything else, so no correction can
  // be worked out from a stale balance while the new one is pending.
  computed_.reset();
  cmdAdjust->setEnabled(false);
  if (folder_.empty()) {
    lblComputed->setText(QStringLiteral("家計簿ファイルを開くと今の残高を合わせられます。"));
    return;
  }
  lblComputed->setText(QStringLiteral("計算上の残高を求めています..."));
  const std::optional<BalanceFile> balances = ReadBalanceFile(context_.facts.Files().BalanceFile());
  const std::shared_ptr<CarryOverChain> chain =
      carryOvers_.For(context_.facts.Files().CategoryFile(), folder_, closingDay_);
  const std::vector<BalanceCheckpoint> checkpoints =
      balances ? balances->checkpoints : std::vector<BalanceCheckpoint>{};
  // The worker gets its own copies of the month and the checkpoints and shares ownership of the
  // chain, so it reads no fields of the window while computing.
  worker_.Start([this, chain, checkpoints, month = today_](std::stop_token stop) {
    const std::optional<MonthCarryOver> around = chain->Around(month, checkpoints, stop);
    // Without a result nothing is posted, and the window's state is left alone.
    if (!around) return;
    const CarryOver out = around->carriedOut;
    // Widgets may be touched only on the window's thread, so the outcome is queued there.
    QMetaObject::invokeMethod(
        this,
        [this, out] {
          // Without an amount the label names the ledger that could not be read, and computed_
          // stays empty with the button disabled.
          if (!out.amount) {
            lblComputed->setText(PathToQString(out.unreadableFile.filename()) +
                                 QStringLiteral(" を集計できないため、残高はわかりません。"));
            return;
          }
          computed_ = out.amount;
          lblComputed->setText(QStringLiteral("計算上の残高: ") + BalanceText(*out.amount));
          cmdAdjust->setEnabled(true);
        },
        Qt::QueuedConnection);
  });
}

void frmBalance::cmdSetBase_Click() {
  const std::optional<LedgerMonth> month = ReadMonthInput(ToU16String(txtMonth->text()));
  if (!month) return Refuse(QStringLiteral("月は 2026/12 のように入力してください。"));
  const std::optional<int64_t> amount = ReadBalanceInput(ToU16String(txtBase->text()));
  if (!amount) return Refuse(QStringLiteral("基本残高は金額を数字で入力してください。"));
  // The missing date sets a base balance apart from a correction, which carries one.
  if (Write({*month, *amount, std::nullopt})) ComputeToday();
}

void frmBalance::cmdAdjust_Click() {
  const std::optional<int64_t> held = ReadBalanceInput(ToU16String(txtNow->text()));
  if (!held) return Refuse(QStringLiteral("今の残高は金額を数字で入力してください。"));
  // Equal amounts need no correction, so nothing is written.
  if (!computed_ || *held == *computed_) return;
  const QDate now = context_.facts.Now().date();
  // The checkpoint holds the difference, not the balance: 48,000 held against 50,000 computed
  // writes -2,000. It belongs to today_, whatever month the field above shows.
  if (Write({today_, *held - *computed_, CalendarDay{now.year(), now.month(), now.day()}})) {
    ComputeToday();
  }
}

bool frmBalance::Write(const BalanceCheckpoint& checkpoint) {
  const std::filesystem::path file = context_.facts.Files().BalanceFile();
  // The file is read afresh just before writing, so the checkpoint joins its present content. If
  // that reading fails, nothing is written over it.
  const std::optional<BalanceFile> old = ReadBalanceFile(file);
  if (old && WriteBalanceFile(file, *old, checkpoint)) return true;
  context_.prompts.ShowMessage(this, QStringLiteral("ファイルを保存できませんでした。"),
                               QStringLiteral("保存エラー"), MessageIcon::Warning,
                               MessageButtons::Ok);
  return false;
}

// Returns nothing, so that handlers can show the message and leave in a single return statement.
void frmBalance::Refuse(const QString& text) {
  context_.prompts.ShowMessage(this, text, kCaption, MessageIcon::Warning, MessageButtons::Ok);
}

}  // namespace velmora
