// Start-up to the first shown main window, as a whole process: `startup_probe velmora` starts
// the program as app/main.cpp does (settings and category files next to this executable),
// `startup_probe minimal` a Qt Widgets program with one empty window and `startup_probe
// japanese` one whose window shows a line of Japanese text in the program's font. Each ends as
// soon as its window has been painted, so timing the process measures start-up alone.

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QWidget>
#include <cstdlib>
#include <cstring>

#include "ui/main/application_setup.h"
#include "ui/main/frm_main.h"

namespace {

// Ends the process once the watched window's first paint has reached the screen, without
// tearing anything down: timing the process then measures the start-up, not the exit.
class QuitOnFirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      QMetaObject::invokeMethod(
          qApp, [] { std::_Exit(0); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }
};

int ShowUntilPainted(QApplication& application, QWidget& window) {
  QuitOnFirstPaint quit;
  window.installEventFilter(&quit);
  window.show();
  return application.exec();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc == 2 && std::strcmp(argv[1], "minimal") == 0) {
    QWidget window;
    return ShowUntilPainted(application, window);
  }
  if (argc == 2 && std::strcmp(argv[1], "japanese") == 0) {
    QLabel window(QStringLiteral("家計簿の記入と集計"));
    QFont font(QStringLiteral("IPAGothic"));
    font.setPointSize(9);
    window.setFont(font);
    return ShowUntilPainted(application, window);
  }
  velmora::VelmoraApplication velmora(application);
  return ShowUntilPainted(application, velmora.mainWindow());
}
