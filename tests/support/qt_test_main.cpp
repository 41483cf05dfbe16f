#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Window tests never need a display; test discovery runs this binary without one too.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Texts that follow the system locale are expected literally, so every run has the same one.
  qputenv("LC_ALL", "C.UTF-8");
  // Qt keeps its own dialogs' state in the user's configuration folder (QtProject.conf): the
  // tests keep theirs in a folder of the run, so that they neither read what the user's
  // dialogs left there nor leave anything behind.
  const QTemporaryDir configuration;
  qputenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit());
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
