/*
 * Asks for a file name and writes CSV text to it, giving back the name once the file is written. A
 * cancelled dialog and a failed write both give nothing, but the failed write is told to the user
 * first.
 */
#include "ui/reports/csv_export.h"

#include "core/files/atomic_file.h"
#include "ui/toolkit/file_dialog.h"
#include "ui/toolkit/prompts.h"
#include "ui/toolkit/qt_text.h"

namespace velmora {

std::optional<QString> ExportCsv(Prompts& prompts, FileDialog& dialog, QWidget* parent,
                                 const QString& fileName, const std::function<std::string()>& csv) {
  dialog.filter = kCsvFileFilter;
  dialog.filterIndex = 1;
  dialog.flags = kFileDialogOverwritePrompt;
  dialog.fileName = fileName;
  const std::optional<QString> chosen = dialog.ShowSave();
  if (!chosen) return std::nullopt;
  // The text is made only now, so a cancelled dialog costs no work on it.
  if (WriteFileAtomically(ToPath(*chosen), csv())) return chosen;
  prompts.ShowMessage(parent, QStringLiteral("ファイルを保存できませんでした。"),
                      QStringLiteral("保存エラー"), MessageIcon::Warning, MessageButtons::Ok);
  return std::nullopt;
}

}  // namespace velmora
