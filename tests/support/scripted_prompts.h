#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "ui/toolkit/prompts.h"

namespace velmora::testing {

struct RecordedMessage {
  QString text;
  QString title;
  MessageIcon icon;
  MessageButtons buttons;
  MessageAnswer defaultButton;  // the one Enter presses
};

// Answers every prompt from a script that the test sets up beforehand, and records what was
// asked. A message box with only OK is answered OK without a script; any other prompt that
// the script does not answer fails the test and is answered Cancel (or No).
class ScriptedPrompts : public Prompts {
 public:
  using ModalSession = std::function<void(QDialog&)>;

  void AnswerNextMessage(MessageAnswer answer) { messageAnswers_.push_back(answer); }
  // The 0-based index of the button the next choice is answered with.
  void AnswerNextChoice(int button) { choiceAnswers_.push_back(button); }
  void AnswerNextFileDialog(std::optional<QString> path) {
    fileAnswers_.push_back(std::move(path));
  }
  // The session drives the modal window like a user; a window it leaves open is closed.
  void HandleNextModal(ModalSession session) { modalSessions_.push_back(std::move(session)); }

  MessageAnswer ShowMessage(QWidget* parent, const QString& text, const QString& title,
                            MessageIcon icon, MessageButtons buttons,
                            std::optional<MessageAnswer> defaultButton = std::nullopt) override;
  int Choose(QWidget* parent, const ChoiceRequest& request) override;
  std::optional<QString> ShowFileDialog(QWidget* parent, const FileDialogRequest& request) override;
  void ShowModal(QDialog& window) override;

  std::vector<RecordedMessage> messages;
  std::vector<ChoiceRequest> choices;
  std::vector<FileDialogRequest> fileDialogs;
  std::vector<QString> modalWindows;  // object names, in the order shown

  // True when every scripted answer has been used.
  bool ScriptUsedUp() const {
    return messageAnswers_.empty() && choiceAnswers_.empty() && fileAnswers_.empty() &&
           modalSessions_.empty();
  }

 private:
  std::deque<MessageAnswer> messageAnswers_;
  std::deque<int> choiceAnswers_;
  std::deque<std::optional<QString>> fileAnswers_;
  std::deque<ModalSession> modalSessions_;
};

}  // namespace velmora::testing
