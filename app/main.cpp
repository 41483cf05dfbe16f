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

namespace {

// The windows are laid out for a 9 point Japanese UI font; without one installed, Qt's own
// fallback has to find the glyphs.
void UseJapaneseFont(QApplication& application) {
  const QStringList installed = QFontDatabase::families();
  const QStringList wanted = {QStringLiteral("IPAGothic"),  QStringLiteral("IPAゴシック"),
                              QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP"),
                              QStringLiteral("VL Gothic"),  QStringLiteral("TakaoGothic")};
  for (const QString& family : wanted) {
    if (!installed.contains(family)) continue;
    QFont font(family);
    font.setPointSize(9);
    application.setFont(font);
    return;
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);

  // Qt's own texts, such as the message box and file dialog buttons, in Japanese.
  QTranslator qtTranslation;
  if (qtTranslation.load(QStringLiteral("qtbase_ja"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    application.installTranslator(&qtTranslation);
  }
  UseJapaneseFont(application);

  velmora::QtPrompts prompts;
  velmora::QtProcessFacts facts;
  velmora::AppContext context{prompts, facts};
  const QIcon icon = velmora::MakeAppIcon();
  application.setWindowIcon(icon);

  velmora::frmMain window(context, icon);
  window.show();
  return application.exec();
}
