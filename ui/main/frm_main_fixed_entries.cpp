#include <optional>
#include <vector>

#include "core/files/small_file.h"
#include "core/fixed_entries/fixed_entries_file.h"
#include "core/fixed_entries/fixed_entries_in_ledger.h"
#include "core/fixed_entries/month_of_fixed_entries.h"
#include "core/folder/month_of_ledger.h"
#include "core/ledger/entry.h"
#include "core/program/program_files.h"
#include "ui/codes/frm_fixed_edit.h"
#include "ui/main/description_completer.h"
#include "ui/main/entry_list_model.h"
#include "ui/main/frm_main.h"
#include "ui/toolkit/qt_text.h"
#include "ui/toolkit/status_panels.h"
#include "ui/toolkit/too_large_warning.h"

// The fixed monthly entries: their editor, and adding them to the ledger.

namespace velmora {

namespace {

void ShowUnreadable(Prompts& prompts, QWidget* parent, const std::filesystem::path& file,
                    SmallFileState state) {
  if (state == SmallFileState::TooLarge) {
    WarnTooLarge(prompts, parent, file);
    return;
  }
  prompts.ShowMessage(parent, QStringLiteral("定例項目のファイルを読み込めませんでした。"),
                      QStringLiteral("読み込みエラー"), MessageIcon::Warning, MessageButtons::Ok);
}

}  // namespace

void frmMain::mnuFixedEdit_Click() {
  SmallFileState state = SmallFileState::Read;
  std::optional<std::vector<FixedEntryLine>> lines =
      ReadFixedEntriesFile(context_.facts.Files().FixedEntriesFile(), &state);
  if (!lines) {
    ShowUnreadable(context_.prompts, this, context_.facts.Files().FixedEntriesFile(), state);
    return;
  }
  frmFixedEdit window(context_, context_.facts.Files().FixedEntriesFile(), std::move(*lines),
                      state_.categories, this);
  context_.prompts.ShowModal(window);
}

void frmMain::mnuAddFixed_Click() { AddFixedEntries(); }

void frmMain::OfferFixedEntries() {
  const std::optional<std::vector<FixedEntryLine>> lines =
      ReadFixedEntriesFile(context_.facts.Files().FixedEntriesFile());
  if (!lines || !HoldsFixedEntries(*lines)) return;
  if (context_.prompts.ShowMessage(this, QStringLiteral("定例項目を追加しますか？"),
                                   QStringLiteral("確認"), MessageIcon::Question,
                                   MessageButtons::YesNo) == MessageAnswer::Yes) {
    AddFixedEntries();
  }
}

void frmMain::AddFixedEntries() {
  SmallFileState state = SmallFileState::Read;
  const std::optional<std::vector<FixedEntryLine>> lines =
      ReadFixedEntriesFile(context_.facts.Files().FixedEntriesFile(), &state);
  if (!lines) {
    ShowUnreadable(context_.prompts, this, context_.facts.Files().FixedEntriesFile(), state);
    return;
  }
  const std::vector<DatedFixedEntry> dated = DateFixedEntries(
      *lines, MonthOfLedger(document_.path(), document_.ledger(), session_.Today()));
  if (LedgerHoldsFixedEntries(document_.ledger(), dated) &&
      context_.prompts.ShowMessage(
          this, QStringLiteral("この月の定例項目は追加済みです。もう一度追加しますか？"),
          QStringLiteral("確認"), MessageIcon::Question, MessageButtons::YesNo,
          MessageAnswer::No) != MessageAnswer::Yes) {
    return;
  }
  std::vector<NewEntry> entries;
  for (const DatedFixedEntry& fixed : dated) {
    // The file holds CP932 text, so every line encodes.
    std::optional<std::string> line =
        EncodeEntryLine(fixed.date, fixed.code, fixed.description, fixed.amount);
    if (!line) continue;
    const std::optional<size_t> category = state_.categories.Find(fixed.code);
    entries.push_back({std::move(*line),
                       category ? state_.categories.categories[*category].name : std::u16string()});
  }
  if (entries.empty()) return;
  ReturnToAdding();
  document_.AddAll(entries);
  DocumentChanged();
}

}  // namespace velmora
