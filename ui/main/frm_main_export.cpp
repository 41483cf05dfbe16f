/*
 * Exports the open ledger's entries as CSV through a save dialog and reports the written file in
 * the status bar. The text joins the document's entries with the carry-over and corrections that
 * the list model holds at that moment.
 */
#include <QFileInfo>

#include "core/export/entries_csv.h"
#include "core/folder/ledger_month.h"
#include "ui/main/entry_list_model.h"
#include "ui/main/frm_main.h"
#include "ui/reports/csv_export.h"
#include "ui/toolkit/file_dialog.h"
#include "ui/toolkit/status_panels.h"

namespace velmora {

std::string frmMain::EntriesAsCsv() const {
  return EntriesCsv(document_.ledger(), entries_->CarriedIn(), state_.reportCategories,
                    entries_->Corrections());
}

// The export proposes the ledger's own name, or this month's, with the extension .csv.
void frmMain::mnuExportCsv_Click() {
  // completeBaseName() drops only the last extension, so "202612.vlm" proposes "202612.csv".
  // Without a written file, the status bar keeps its text.
  const QString name = strSaveFilePath().isEmpty()
                           ? QString::fromStdString(session_.Today().FileName())
                           : strSaveFilePath();
  FileDialog dialog(context_.prompts, this);
  const std::optional<QString> written = ExportCsv(
      context_.prompts, dialog, this, QFileInfo(name).completeBaseName() + QStringLiteral(".csv"),
      [this] { return EntriesAsCsv(); });
  if (written) {
    stbStatus->SetMessageText(QFileInfo(*written).fileName() +
                              QStringLiteral(" に書き出しました。"));
  }
}

}  // namespace velmora
