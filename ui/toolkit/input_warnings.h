#pragma once

#include <QString>

#include "core/ledger/entry_input.h"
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

// The second line says which field was refused and what it expects.
inline WarningText InvalidInputWarning(const QString& expected) {
  return {QStringLiteral("入力値が不正です\r\n") + expected, QStringLiteral("入力エラー")};
}

inline const QString kExpectedDate =
    QStringLiteral("日付: 2026/12/5 や 12/5 の形で入力してください。");
inline const QString kExpectedAmount = QStringLiteral("金額: 数字で入力してください（例: 1200）。");
inline const QString kExpectedDescription =
    QStringLiteral("内訳: 半角の「,」、改行、シフトJISにない文字は使えません。");
inline const QString kExpectedCategoryNumber =
    QStringLiteral("コード: 数字 2 けたで入力してください（例: 01）。");
inline const QString kExpectedCategoryName =
    QStringLiteral("項目名: シフトJISにない文字は使えません。");

// What the field an entry check refused expects.
inline QString ExpectedInput(EntryField field) {
  switch (field) {
    case EntryField::Date:
      return kExpectedDate;
    case EntryField::Description:
      return kExpectedDescription;
    case EntryField::Amount:
    case EntryField::None:
      break;
  }
  return kExpectedAmount;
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
