#pragma once

#include <QString>
#include <optional>
#include <vector>

class QDialog;
class QWidget;

namespace velmora {

enum class MessageIcon { Information, Warning, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// The button Enter presses when the caller names none: the first, Yes or OK.
MessageAnswer FirstButton(MessageButtons buttons);

// File dialog flags, as the windows pass them.
inline constexpr int kFileDialogOverwritePrompt = 2;
inline constexpr int kFileDialogHideReadOnly = 4;

// One showing of a file dialog.
struct FileDialogRequest {
  bool save = false;
  bool folder = false;  // choose a folder instead of a file; the filter is then unused
  // Pairs of description and pattern, all parts separated by "|":
  // "Velmoraファイル(*.vlm)|*.vlm|すべてのファイル|*.*".
  QString filter;
  int filterIndex = 1;  // 1-based pair preselected
  int flags = 0;
  QString fileName;  // initial name or path; empty for none
};

// A question whose buttons say what each of them does ("標準の区分を使う"), for a choice that
// Yes and No would not make plain.
struct ChoiceRequest {
  QString text;
  QString title;
  MessageIcon icon = MessageIcon::Question;
  std::vector<QString> buttons;  // left to right
  int defaultButton = 0;         // the one Enter presses
  int escapeButton = 0;          // the answer when the box is closed without a button
};

// Every place where a person answers the program. Windows get it from their context and never
// call Qt's modal dialogs themselves, so tests can answer and record each prompt.
class Prompts {
 public:
  virtual ~Prompts() = default;

  // `defaultButton`, one of `buttons`, is the one Enter presses; nothing for the first.
  virtual MessageAnswer ShowMessage(QWidget* parent, const QString& text, const QString& title,
                                    MessageIcon icon, MessageButtons buttons,
                                    std::optional<MessageAnswer> defaultButton = std::nullopt) = 0;

  // The 0-based index of the button pressed.
  virtual int Choose(QWidget* parent, const ChoiceRequest& request) = 0;

  // The chosen full path, or nothing when the user cancelled.
  virtual std::optional<QString> ShowFileDialog(QWidget* parent,
                                                const FileDialogRequest& request) = 0;

  // Shows the window modally and returns when it has been closed.
  virtual void ShowModal(QDialog& window) = 0;
};

}  // namespace velmora
