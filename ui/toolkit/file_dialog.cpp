/*
 * Turns the three kinds of showing into one request built from the public settings and hands it to
 * the prompts object.
 */
#include "ui/toolkit/file_dialog.h"

namespace velmora {

std::optional<QString> FileDialog::ShowOpen() { return Show(false, false); }

std::optional<QString> FileDialog::ShowSave() { return Show(true, false); }

std::optional<QString> FileDialog::ShowFolder() { return Show(false, true); }

std::optional<QString> FileDialog::Show(bool save, bool folder) {
  FileDialogRequest request;
  request.save = save;
  request.folder = folder;
  request.filter = filter;
  request.filterIndex = filterIndex;
  request.flags = flags;
  request.fileName = fileName;
  std::optional<QString> chosen = prompts_.ShowFileDialog(owner_, request);
  // Only a real choice is remembered; after a cancel the next showing starts from the same name as
  // before.
  if (chosen) fileName = *chosen;
  return chosen;
}

}  // namespace velmora
