#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace velmora {

// Whether Enter presses the button: when it has the focus, and, in a dialog, when the dialog
// picks it as its default on showing. A window where Enter means something else (reading a
// year, moving to the next field) has buttons that ignore it.
enum class ButtonEnter { Presses, Ignored };

// A named button of `parent` with `caption`, placed at the given twips.
QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption, int left, int top,
                       int width, int height, ButtonEnter enter = ButtonEnter::Presses);

// A named button with `caption` for a window laid out by layouts.
QPushButton* NamedButton(const char* name, const QString& caption,
                         ButtonEnter enter = ButtonEnter::Presses);

}  // namespace velmora
