#pragma once

class QDialog;

namespace velmora {

// Runs `dialog` modally, as QDialog::exec() does, and returns its result. While it runs, the
// dialog does not stay minimised: a window manager may offer a minimise button whatever the
// window asks for, and a minimised modal window leaves the windows it blocks with nothing to
// click.
int ExecModal(QDialog& dialog);

}  // namespace velmora
