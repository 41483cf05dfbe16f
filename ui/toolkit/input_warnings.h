#pragma once

#include <QString>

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

}  // namespace velmora
