#include <QApplication>

#include "ui/main/application_setup.h"
#include "ui/main/frm_main.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  velmora::VelmoraApplication velmora(application);
  velmora.mainWindow().show();
  return application.exec();
}
