/*
 * Checks two things: that Enter in a message box gives the answer of its default button, and that
 * filter strings of label and pattern pairs turn into Qt's name filters. ShowMessage blocks until
 * it is answered, so a timer started beforehand acts as the user from inside the box's own event
 * loop.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include "support/access_keys.h"
#include "ui/toolkit/qt_prompts.h"

namespace velmora {
namespace {

// Enter, struck in the message box as soon as it is shown, presses its default button. Each
// button of the box has an access key of its own.
MessageAnswer AnswerWithEnter(MessageButtons buttons, std::optional<MessageAnswer> defaultButton) {
  // Ticks before the box is up find no active modal widget and simply wait for the next one. The
  // timer stops before the keys are sent, so the box gets a single Enter.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&poll] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    poll.stop();
    testing::ExpectButtonsWithTheirOwnKeys(*box);
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent enter(type, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(box, &enter);
    }
  });
  poll.start(10);
  QtPrompts prompts;
  return prompts.ShowMessage(nullptr, QStringLiteral("?"), QStringLiteral("確認"),
                             MessageIcon::Question, buttons, defaultButton);
}

TEST(QtPromptsTest, EnterPressesTheDefaultButtonTheFirstUnlessNamed) {
  const struct {
    MessageButtons buttons;
    std::optional<MessageAnswer> defaultButton;
    MessageAnswer answer;
  } cases[] = {
      {MessageButtons::YesNo, std::nullopt, MessageAnswer::Yes},
      {MessageButtons::YesNo, MessageAnswer::No, MessageAnswer::No},
      {MessageButtons::YesNoCancel, MessageAnswer::Cancel, MessageAnswer::Cancel},
      {MessageButtons::OkCancel, std::nullopt, MessageAnswer::Ok},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AnswerWithEnter(c.buttons, c.defaultButton), c.answer) << static_cast<int>(c.buttons);
  }
}

struct FilterCase {
  const char* filter;
  QStringList expected;
};

TEST(QtNameFiltersTest, PairsBecomeQtFilters) {
  // Semicolons between patterns become spaces. The pattern list is added in brackets unless the
  // label already ends with that same list: "Settings(*.ini)" still gets "(*.ini *.bak)" because
  // the two differ. An empty string gives no filters.
  const FilterCase cases[] = {
      {"Velmoraファイル(*.vlm)|*.vlm|すべてのファイル(*.*)|*.*",
       {"Velmoraファイル(*.vlm)", "すべてのファイル(*.*)"}},
      {"Text|*.txt;*.ini", {"Text (*.txt *.ini)"}},
      {"Settings(*.ini)|*.ini;*.bak", {"Settings(*.ini) (*.ini *.bak)"}},
      {"Ledger (*.vlm)|*.vlm", {"Ledger (*.vlm)"}},
      {"", {}},
  };
  for (const FilterCase& c : cases) EXPECT_EQ(ToQtNameFilters(c.filter), c.expected) << c.filter;
}

}  // namespace
}  // namespace velmora
