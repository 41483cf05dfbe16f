#pragma once

#include <Qt>

class QDialog;

namespace velmora {

enum class DialogBorder {
  FixedSingle,  // an ordinary title bar with only the close box: no minimise or maximise box
  FixedTool,    // a narrow tool-window title bar with only the close box and no icon, not in the
                // task bar
};

// The window flags of a dialog with `border`: a title and the close box, nothing else.
Qt::WindowFlags FixedDialogFlags(DialogBorder border);

// Fixes the dialog's border and its inner area of width × height twips, and places the inner
// area's top-left corner at left, top twips from the screen's top-left corner.
void SetUpDialogWindow(QDialog& dialog, DialogBorder border, int left, int top, int width,
                       int height);

// A QDialog rejects itself on Escape. The program's dialogs bind no key to a cancel button, so
// this makes Escape press nothing in `dialog`.
void KeepOpenOnEscape(QDialog& dialog);

}  // namespace velmora
