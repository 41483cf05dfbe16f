#pragma once

#include <QString>
#include <functional>

class QCloseEvent;
class QWidget;

namespace velmora {

class Prompts;

// An editor closed by its title bar's close box while its rows hold changes asks `question`
// (title "確認", question icon, Yes/No/Cancel): Yes runs `save`, which closes only when it
// succeeds, No drops the changes, Cancel keeps the editor open. Without changes it closes.
void AskBeforeClosing(QCloseEvent& event, bool changed, Prompts& prompts, QWidget* editor,
                      const QString& question, const std::function<bool()>& save);

}  // namespace velmora
