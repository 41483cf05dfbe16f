#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Window tests never need a display; test discovery runs this binary without one too.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Texts that follow the system locale are expected literally, so every run has the same one.
  qputenv("LC_ALL", "C.UTF-8");
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
