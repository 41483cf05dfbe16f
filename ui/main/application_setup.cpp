#include "ui/main/application_setup.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

#include "ui/main/app_icon.h"
#include "ui/main/frm_main.h"
#include "ui/toolkit/app_context.h"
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

// The windows are laid out for a 9 point Japanese UI font; the proportional IPA font fits the
// narrow captions best. Without any of these, Qt's own fallback has to find the glyphs.
void UseJapaneseFont(QApplication& application) {
  const QStringList installed = QFontDatabase::families();
  const QStringList wanted = {QStringLiteral("IPAPGothic"),       QStringLiteral("IPAPゴシック"),
                              QStringLiteral("IPAGothic"),        QStringLiteral("IPAゴシック"),
                              QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL PGothic"),
                              QStringLiteral("TakaoPGothic")};
  for (const QString& family : wanted) {
    if (!installed.contains(family)) continue;
    QFont font(family);
    font.setPointSize(9);
    application.setFont(font);
    return;
  }
}

}  // namespace

VelmoraApplication::VelmoraApplication(QApplication& application)
    : prompts_(std::make_unique<QtPrompts>()), facts_(std::make_unique<QtProcessFacts>()) {
  LoadQtJapaneseTexts(application);
  UseJapaneseFont(application);
  const QIcon icon = MakeAppIcon();
  application.setWindowIcon(icon);
  context_ = std::make_unique<AppContext>(AppContext{*prompts_, *facts_});
  window_ = std::make_unique<frmMain>(*context_, icon);
}

VelmoraApplication::~VelmoraApplication() = default;

}  // namespace velmora
