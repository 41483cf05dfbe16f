#include <optional>
#include <vector>

#include "core/program/program_files.h"
#include "ui/codes/frm_fixed_edit.h"
#include "ui/main/fixed_entries_reading.h"
#include "ui/main/frm_main.h"

// The fixed monthly entries: their editor here, adding them to the ledger in the session.

namespace velmora {

void frmMain::mnuFixedEdit_Click() {
  const std::filesystem::path file = context_.facts.Files().FixedEntriesFile();
  std::optional<std::vector<FixedEntryLine>> lines =
      ReadFixedEntriesOrTell(context_.prompts, this, file);
  if (!lines) return;
  frmFixedEdit window(context_, file, std::move(*lines), state_.categories, this);
  context_.prompts.ShowModal(window);
}

void frmMain::mnuAddFixed_Click() { session_.AddFixedEntries(); }

}  // namespace velmora
