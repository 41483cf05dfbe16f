#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QFont>

#include "ui/main/application_setup.h"

namespace velmora::testing {

// While it lives, windows take the program's own fonts, as a user sees them; the fonts before
// come back after. For tests that judge whether a text shows whole: the tests' default font
// draws digits, dots and brackets at other widths.
class ProgramFonts {
 public:
  ProgramFonts() : plain_(QApplication::font()), checkBoxes_(QApplication::font("QCheckBox")) {
    UseJapaneseFonts(*static_cast<QApplication*>(QCoreApplication::instance()));
  }
  ~ProgramFonts() {
    QApplication::setFont(plain_);
    QApplication::setFont(checkBoxes_, "QCheckBox");
  }
  ProgramFonts(const ProgramFonts&) = delete;
  ProgramFonts& operator=(const ProgramFonts&) = delete;

 private:
  QFont plain_;
  QFont checkBoxes_;
};

}  // namespace velmora::testing
