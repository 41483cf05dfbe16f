// Start-up to the first shown main window, as a whole process: `startup_probe velmora` starts
// the program as app/main.cpp does (settings and category files next to this executable) and
// `startup_probe minimal` a Qt Widgets program with one empty window. Both end as soon as their
// window has been painted, so timing the process measures start-up alone.

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstring>

#include "ui/main/application_setup.h"
#include "ui/main/frm_main.h"

namespace {

// Quits the event loop once the watched window's first paint has reached the screen.
class QuitOnFirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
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
  velmora::VelmoraApplication velmora(application);
  return ShowUntilPainted(application, velmora.mainWindow());
}
