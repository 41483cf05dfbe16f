#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QString>
#include <memory>

#include "ui/main/application_setup.h"

namespace velmora::testing {

// While it lives, windows take other fonts; the fonts before come back after.
class WindowFonts {
 public:
  WindowFonts() : plain_(QApplication::font()), checkBoxes_(QApplication::font("QCheckBox")) {}
  virtual ~WindowFonts() {
    QApplication::setFont(plain_);
    QApplication::setFont(checkBoxes_, "QCheckBox");
  }
  WindowFonts(const WindowFonts&) = delete;
  WindowFonts& operator=(const WindowFonts&) = delete;

 private:
  QFont plain_;
  QFont checkBoxes_;
};

// The program's own fonts, as a user sees them. For tests that judge whether a text shows
// whole: the tests' default font draws digits, dots and brackets at other widths.
class ProgramFonts : public WindowFonts {
 public:
  ProgramFonts() { UseJapaneseFonts(*static_cast<QApplication*>(QCoreApplication::instance())); }
};

// The fonts of a machine without the program's Japanese fonts: an ordinary sans serif at the
// program's 9 points, whose digits and commas end a fraction of a pixel past a whole one, so
// that a width rounded to whole pixels falls short, and whose dates are wider than the twips
// laid out for narrow digits.
class FallbackFonts : public WindowFonts {
 public:
  FallbackFonts() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(9);
    QApplication::setFont(font);
    QApplication::setFont(font, "QCheckBox");
  }
};

// Either set of fonts, for tests that run over both.
enum class FontSet { Program, Fallback };

inline std::unique_ptr<WindowFonts> UseFonts(FontSet set) {
  if (set == FontSet::Program) return std::make_unique<ProgramFonts>();
  return std::make_unique<FallbackFonts>();
}

inline const char* FontSetName(FontSet set) {
  return set == FontSet::Program ? "Program" : "Fallback";
}

}  // namespace velmora::testing
