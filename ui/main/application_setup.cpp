#include "ui/main/application_setup.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>
#include <optional>

#include "ui/main/app_icon.h"
#include "ui/main/frm_main.h"
#include "ui/toolkit/after_first_paint.h"
#include "ui/toolkit/app_context.h"
#include "ui/toolkit/lazy_extension_icons_style.h"
#include "ui/toolkit/qt_process_facts.h"
#include "ui/toolkit/qt_prompts.h"

namespace velmora {
namespace {

// Qt's own texts, such as the message box and file dialog buttons, in Japanese.
void LoadQtJapaneseTexts(QApplication& application) {
  auto* translation = new QTranslator(&application);
  if (translation->load(QStringLiteral("qtbase_ja"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    application.installTranslator(translation);
  }
}

// The first of `families` that is installed, at the 9 points the windows are laid out for.
std::optional<QFont> InstalledFont(const QStringList& installed, const QStringList& families) {
  for (const QString& family : families) {
    if (!installed.contains(family)) continue;
    QFont font(family);
    font.setPointSize(9);
    return font;
  }
  return std::nullopt;
}

}  // namespace

// Dates and amounts fill their list columns exactly in a Japanese font with narrow digits; the
// long check box captions of the settings dialog were laid out for a proportional one. Without
// any of these fonts, Qt's own fallback has to find the glyphs.
void UseJapaneseFonts(QApplication& application) {
  const QStringList installed = QFontDatabase::families();
  if (const auto font =
          InstalledFont(installed, {QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック"),
                                    QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL Gothic"),
                                    QStringLiteral("TakaoGothic")})) {
    application.setFont(*font);
  }
  if (const auto font = InstalledFont(
          installed, {QStringLiteral("IPAPGothic"), QStringLiteral("IPAPゴシック"),
                      QStringLiteral("VL PGothic"), QStringLiteral("TakaoPGothic")})) {
    application.setFont(*font, "QCheckBox");
  }
}

void ApplyProgramLook(QApplication& application) {
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  QApplication::setStyle(new LazyExtensionIconsStyle);
  LoadQtJapaneseTexts(application);
  UseJapaneseFonts(application);
}

VelmoraApplication::VelmoraApplication(QApplication& application, const QString& startupFile)
    : prompts_(std::make_unique<QtPrompts>()), facts_(std::make_unique<QtProcessFacts>()) {
  ApplyProgramLook(application);
  const QIcon icon = MakeAppIcon();
  // The title bars' icon is no part of a window's first picture; it follows as soon as the
  // first window is on the screen, be it the main window or a message of its start-up.
  RunAfterFirstPaint(application, [icon] { QApplication::setWindowIcon(icon); });
  // The installed desktop entry's name: a Wayland desktop finds the menu entry and the icon of
  // the program's windows by it.
  QGuiApplication::setDesktopFileName(QStringLiteral(VELMORA_APP_ID));
  context_ = std::make_unique<AppContext>(AppContext{*prompts_, *facts_});
  window_ = std::make_unique<frmMain>(*context_, state_, icon, startupFile);
}

VelmoraApplication::~VelmoraApplication() = default;

}  // namespace velmora
