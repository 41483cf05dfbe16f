#include "ui/toolkit/file_dialog.h"

namespace velmora {

std::optional<QString> FileDialog::ShowOpen() { return Show(false); }

std::optional<QString> FileDialog::ShowSave() { return Show(true); }

std::optional<QString> FileDialog::Show(bool save) {
  FileDialogRequest request;
  request.save = save;
  request.filter = filter;
  request.filterIndex = filterIndex;
  request.flags = flags;
  request.fileName = fileName;
  std::optional<QString> chosen = prompts_.ShowFileDialog(owner_, request);
  if (chosen) fileName = *chosen;
  return chosen;
}

}  // namespace velmora
