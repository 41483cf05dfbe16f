#pragma once

#include <QString>

#include "ui/toolkit/prompts.h"

namespace velmora {

// The text and title of a warning message box.
struct WarningText {
  QString text;
  QString title;
};

// The warnings shown when what was typed cannot be taken. Every window that checks typed input
// words them the same way.

inline WarningText MissingInputWarning() {
  return {QStringLiteral("全ての項目を記入してください"), QStringLiteral("入力不足")};
}

inline WarningText InvalidInputWarning() {
  return {QStringLiteral("入力値が不正です"), QStringLiteral("入力エラー")};
}

// Shows the warning with an OK button, unless the user chose to see no input error messages
// (`nonMsg`): then what was typed is silently not taken.
inline void ShowInputWarning(Prompts& prompts, QWidget* parent, const WarningText& warning,
                             bool nonMsg) {
  if (nonMsg) return;
  prompts.ShowMessage(parent, warning.text, warning.title, MessageIcon::Warning,
                      MessageButtons::Ok);
}

}  // namespace velmora
