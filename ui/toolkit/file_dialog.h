#pragma once

#include <QString>
#include <optional>

#include "ui/toolkit/prompts.h"

class QWidget;

namespace velmora {

// A window's file dialog (`cdlOpen`): the settings made before each showing, and the path
// last chosen, which the next showing starts from unless a file name is set.
class FileDialog {
 public:
  FileDialog(Prompts& prompts, QWidget* owner) : prompts_(prompts), owner_(owner) {}

  QString filter;
  int filterIndex = 1;
  int flags = 0;
  QString fileName;  // after a showing: the chosen full path

  // The chosen full path, or nothing on cancel (a cancel changes nothing).
  std::optional<QString> ShowOpen();
  std::optional<QString> ShowSave();
  // A folder instead of a file; fileName is the folder it starts in.
  std::optional<QString> ShowFolder();

 private:
  std::optional<QString> Show(bool save, bool folder);

  Prompts& prompts_;
  QWidget* owner_;
};

}  // namespace velmora
