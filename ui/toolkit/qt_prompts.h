#pragma once

#include <QStringList>

#include "ui/toolkit/prompts.h"

namespace velmora {

// The prompts of a real run: Qt's message boxes (their button texts come from Qt's Japanese
// translation loaded at start-up), Qt's file dialogs and exec() of modal windows.
class QtPrompts : public Prompts {
 public:
  MessageAnswer ShowMessage(QWidget* parent, const QString& text, const QString& title,
                            MessageIcon icon, MessageButtons buttons,
                            std::optional<MessageAnswer> defaultButton = std::nullopt) override;
  int Choose(QWidget* parent, const ChoiceRequest& request) override;
  std::optional<QString> ShowFileDialog(QWidget* parent, const FileDialogRequest& request) override;
  void ShowModal(QDialog& window) override;
};

// Turns "description|pattern|description|pattern" into Qt's name filters, one per pair: the
// description with its patterns in parentheses, "Text (*.txt *.ini)", or the description
// alone when it already ends with them, "Velmoraファイル(*.vlm)".
QStringList ToQtNameFilters(const QString& filter);

// The extension a save dialog adds to a name typed without one while this name filter is
// chosen: "vlm" for "Velmoraファイル(*.vlm) (*.vlm)"; none for a filter of several patterns
// or of a pattern such as "*.*".
QString DefaultSuffixOf(const QString& qtNameFilter);

}  // namespace velmora
