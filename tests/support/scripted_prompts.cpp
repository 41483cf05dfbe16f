/*
 * Takes the user's place at the prompts: a call first records the request, then uses up the oldest
 * answer in the queue for its own kind. The queues are independent, so a script fixes the order
 * among file dialogs but not between a file dialog and a message box. An unscripted prompt adds a
 * failure without stopping the test, and the refusing answer lets the calling code run on.
 */
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>

#include <QDialog>

namespace velmora::testing {

MessageAnswer ScriptedPrompts::ShowMessage(QWidget*, const QString& text, const QString& title,
                                           MessageIcon icon, MessageButtons buttons,
                                           std::optional<MessageAnswer> defaultButton) {
  messages.push_back({text, title, icon, buttons, defaultButton.value_or(FirstButton(buttons))});
  if (!messageAnswers_.empty()) {
    MessageAnswer answer = messageAnswers_.front();
    messageAnswers_.pop_front();
    return answer;
  }
  // Reached only with no answer queued: an OK box shown while one waits uses that answer up.
  if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
  ADD_FAILURE() << "unscripted message box: " << title.toStdString() << ": " << text.toStdString();
  return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Cancel;
}

int ScriptedPrompts::Choose(QWidget*, const ChoiceRequest& request) {
  choices.push_back(request);
  if (choiceAnswers_.empty()) {
    ADD_FAILURE() << "unscripted choice: " << request.title.toStdString() << ": "
                  << request.text.toStdString();
    return request.escapeButton;
  }
  const int answer = choiceAnswers_.front();
  choiceAnswers_.pop_front();
  return answer;
}

std::optional<QString> ScriptedPrompts::ShowFileDialog(QWidget*, const FileDialogRequest& request) {
  fileDialogs.push_back(request);
  if (fileAnswers_.empty()) {
    ADD_FAILURE() << "unscripted file dialog";
    return std::nullopt;
  }
  // An empty optional at the front is a scripted cancel, unlike an empty queue.
  const bool cancelled = !fileAnswers_.front().has_value();
  const QString path = cancelled ? QString() : *fileAnswers_.front();
  fileAnswers_.pop_front();
  if (cancelled) return std::nullopt;
  return path;
}

void ScriptedPrompts::ShowModal(QDialog& window) {
  modalWindows.push_back(window.objectName());
  if (modalSessions_.empty()) {
    ADD_FAILURE() << "unscripted modal window: " << window.objectName().toStdString();
    return;
  }
  // Taken off the queue before it runs, so a modal window opened inside the session gets the next
  // one.
  ModalSession session = std::move(modalSessions_.front());
  modalSessions_.pop_front();
  window.show();
  session(window);
  if (window.isVisible()) window.close();
}

}  // namespace velmora::testing
