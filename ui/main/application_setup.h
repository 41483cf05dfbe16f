#pragma once

#include <QIcon>
#include <QString>
#include <memory>

#include "core/program/program_state.h"

class QApplication;

namespace velmora {

class frmMain;
class QtProcessFacts;
class QtPrompts;
struct AppContext;

// The look of every window of the program: its style, Qt's own texts in Japanese and a
// Japanese font. The manual's pictures of the windows are taken with the same look.
void ApplyProgramLook(QApplication& application);

// The Japanese fonts of ApplyProgramLook, those of them that are installed: the widths that
// the windows' captions need are those of these fonts.
void UseJapaneseFonts(QApplication& application);

// Everything a real run needs around the main window: Qt's Japanese texts, a Japanese font,
// the program's icon, the real prompts and process facts, the program's state that the windows
// share, and the main window itself, which runs its start-up when it is made.
class VelmoraApplication {
 public:
  // `startupFile`: the ledger named on the command line, if any.
  explicit VelmoraApplication(QApplication& application, const QString& startupFile = QString());
  ~VelmoraApplication();

  frmMain& mainWindow() { return *window_; }

 private:
  std::unique_ptr<QtPrompts> prompts_;
  std::unique_ptr<QtProcessFacts> facts_;
  std::unique_ptr<AppContext> context_;
  ProgramState state_;
  std::unique_ptr<frmMain> window_;
};

}  // namespace velmora
