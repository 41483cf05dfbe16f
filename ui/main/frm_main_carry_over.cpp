#include <QMetaObject>
#include <optional>
#include <vector>

#include "core/balance/balance_file.h"
#include "core/reports/read_problems.h"
#include "ui/main/entry_list_model.h"
#include "ui/main/frm_main.h"
#include "ui/reports/report_window.h"
#include "ui/toolkit/qt_text.h"

namespace velmora {

// A ledger that names no month takes nothing over; the list never waits for the months before.
void frmMain::AskCarryOver() {
  const int ask = ++carryOverAsk_;
  carryOverAskedFor_ = document_.path();
  const std::optional<LedgerMonth> month = LedgerMonth::FromFileName(carryOverAskedFor_);
  if (!month) {
    entries_->SetCarriedIn(CarryOver{.amount = 0, .unreadableFile = {}});
    return;
  }
  entries_->SetCarriedIn(std::nullopt);
  const std::optional<BalanceFile> balances = ReadBalanceFile(context_.facts.Files().BalanceFile());
  const std::vector<BalanceCheckpoint> checkpoints =
      balances ? balances->checkpoints : std::vector<BalanceCheckpoint>{};
  const std::shared_ptr<CarryOverChain> chain =
      carryOvers_.For(CategoryCodeFile(context_.facts), carryOverAskedFor_.parent_path(),
                      state_.preferences.closingDay);
  carryOverWorker_.Start([this, ask, chain, checkpoints, month](std::stop_token stop) {
    std::optional<CarryOver> carriedIn = chain->AtOwnFileStart(*month, checkpoints, stop);
    if (!carriedIn) return;
    QMetaObject::invokeMethod(
        this,
        [this, ask, carriedIn, corrections = CorrectionsOf(*month, checkpoints)] {
          if (ask != carryOverAsk_) return;
          entries_->SetCarriedIn(carriedIn, corrections);
          // Said once in the status bar as other read problems are; each "—" cell's tip says it
          // again.
          if (!carriedIn->amount) {
            ShowStatusText(ToQString(UnknownCarryOverText(carriedIn->unreadableFile)));
          }
        },
        Qt::QueuedConnection);
  });
}

}  // namespace velmora
