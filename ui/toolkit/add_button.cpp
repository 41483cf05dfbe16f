/*
 * Makes push buttons through the shared control templates, then settles whether Enter may press
 * them.
 */
#include "ui/toolkit/add_button.h"

#include <QPushButton>

#include "ui/toolkit/add_control.h"

namespace velmora {
namespace {

QPushButton* TakeEnter(QPushButton* button, ButtonEnter enter) {
  // Qt makes a button in a dialog auto-default unless told otherwise. The explicit setting also
  // holds for a button that gets its parent only later.
  if (enter == ButtonEnter::Ignored) button->setAutoDefault(false);
  return button;
}

}  // namespace

QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption, int left, int top,
                       int width, int height, ButtonEnter enter) {
  return TakeEnter(AddControl<QPushButton>(parent, name, left, top, width, height, caption), enter);
}

QPushButton* NamedButton(const char* name, const QString& caption, ButtonEnter enter) {
  return TakeEnter(NamedControl<QPushButton>(name, caption), enter);
}

}  // namespace velmora
