/*
 * Turns the user's answer into the fate of a close event: leaving the event untouched lets the
 * close go on, while ignore() keeps the editor open, which is also what a failed save leads to.
 */
#include "ui/codes/close_question.h"

#include <QCloseEvent>

#include "ui/toolkit/prompts.h"

namespace velmora {

void AskBeforeClosing(QCloseEvent& event, bool changed, Prompts& prompts, QWidget* editor,
                      const QString& question, const std::function<bool()>& save) {
  if (!changed) return;
  switch (prompts.ShowMessage(editor, question, QStringLiteral("確認"), MessageIcon::Question,
                              MessageButtons::YesNoCancel)) {
    case MessageAnswer::Yes:
      if (!save()) event.ignore();
      return;
    case MessageAnswer::No:
      return;
    // YesNoCancel offers no Ok, so it is grouped with Cancel, the answer that drops nothing.
    case MessageAnswer::Ok:
    case MessageAnswer::Cancel:
      event.ignore();
      return;
  }
}

}  // namespace velmora
