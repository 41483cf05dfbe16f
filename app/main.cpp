#include <QApplication>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/program/command_line.h"
#include "ui/main/application_setup.h"
#include "ui/main/frm_main.h"
#include "ui/toolkit/qt_text.h"

namespace {

std::vector<std::string> ArgumentsAfterName(int argc, char** argv) {
  return std::vector<std::string>(argv + std::min(argc, 1), argv + argc);
}

}  // namespace

int main(int argc, char** argv) {
  using velmora::CommandLine;
  // Answered before Qt starts, since Qt wants a display even for a printed answer.
  const CommandLine early = velmora::ParseCommandLine(ArgumentsAfterName(argc, argv));
  if (early.request == CommandLine::Request::PrintHelp) {
    std::fputs(velmora::HelpText().c_str(), stdout);
    return 0;
  }
  if (early.request == CommandLine::Request::PrintVersion) {
    std::fputs(velmora::VersionLine().c_str(), stdout);
    return 0;
  }

  QApplication application(argc, argv);
  // Qt has taken its own options, such as -platform, out of the arguments by now.
  const CommandLine line = velmora::ParseCommandLine(ArgumentsAfterName(argc, argv));
  if (line.request == CommandLine::Request::Refuse) {
    std::fprintf(stderr, "velmora: %s\n%s", line.complaint.c_str(), velmora::HelpText().c_str());
    return 2;
  }
  const QString file = line.file ? velmora::PathToQString(*line.file) : QString();
  velmora::VelmoraApplication velmora(application, file);
  velmora.mainWindow().show();
  return application.exec();
}
