#include <system_error>

#include "core/ledger/ledger.h"
#include "ui/dialogs/frm_search.h"
#include "ui/main/frm_main.h"
#include "ui/toolkit/qt_text.h"
#include "ui/toolkit/report_list_view.h"
#include "ui/toolkit/status_panels.h"

namespace velmora {

namespace {

bool SameFile(const std::filesystem::path& one, const std::filesystem::path& other) {
  if (one.empty() || other.empty()) return false;
  std::error_code error;
  const bool same = std::filesystem::equivalent(one, other, error);
  return error ? one.lexically_normal() == other.lexically_normal() : same;
}

}  // namespace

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
  if (!SameFile(document_.path(), ledger)) {
    if (!session_.OfferToSave()) return;
    session_.LoadFile(PathToQString(ledger), true);
    if (!SameFile(document_.path(), ledger)) return;
  }
  // The entry is found again by its line, the k-th of its equal lines: the open ledger may
  // have been sorted or changed since the search read its file.
  const Ledger& entries = document_.ledger();
  size_t equalBefore = 0;
  for (size_t k = 0; k < entries.size(); ++k) {
    if (entries.LineBytes(k) != hit.line || equalBefore++ != hit.occurrence) continue;
    const int index = static_cast<int>(k) + 1;
    // The input frame follows the selection.
    lvList->SelectIndex(index);
    lvList->scrollTo(lvList->model()->index(index - 1, 0));
    raise();
    activateWindow();
    return;
  }
  stbStatus->SetMessageText(QStringLiteral("検索した項目は帳簿にありません（変更されています）"));
}

}  // namespace velmora
