/*
 * Opens the search window and leads a chosen hit back to its entry in the main window. The search
 * window is made once and kept, so a hit may be chosen long after the search, when another ledger
 * is open or the entry has changed.
 */
#include <optional>

#include "core/search/ledger_search.h"
#include "ui/dialogs/frm_search.h"
#include "ui/main/frm_main.h"
#include "ui/toolkit/report_list_view.h"
#include "ui/toolkit/status_panels.h"

namespace velmora {

void frmMain::mnuSearch_Click() {
  if (!search_) {
    search_ = new frmSearch(
        context_, state_.categories,
        [this](const std::filesystem::path& ledger, const SearchHit& hit) {
          OpenSearchHit(ledger, hit);
        },
        this);
  }
  search_->Open(strSaveFilePath());
  search_->show();
  search_->raise();
  search_->activateWindow();
}

void frmMain::OpenSearchHit(const std::filesystem::path& ledger, const SearchHit& hit) {
  if (!session_.OpenLedger(ledger)) return;
  const std::optional<size_t> entry = FindHitInLedger(document_.ledger(), hit);
  if (!entry) {
    stbStatus->SetMessageText(QStringLiteral("検索した項目は帳簿にありません（変更されています）"));
    return;
  }
  // The list counts from 1 and its model from 0: entry 0 is selected as index 1 and scrolled to as
  // row 0.
  const int index = static_cast<int>(*entry) + 1;
  // The input frame follows the selection.
  lvList->SelectIndex(index);
  lvList->scrollTo(lvList->model()->index(index - 1, 0));
  raise();
  activateWindow();
}

}  // namespace velmora
