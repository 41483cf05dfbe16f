/*
 * Gathers the files folder once, at construction, from the executable's folder, the installed
 * folders and two environment variables, and reads the clock anew at each call of Now.
 */
#include "ui/toolkit/qt_process_facts.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <optional>
#include <string>

#include "core/program/files_folder.h"
#include "ui/toolkit/qt_text.h"

namespace velmora {
namespace {

std::optional<std::string> EnvironmentValue(const char* name) {
  // Unset gives nothing, set but empty gives an empty string; toStdString alone would make the two
  // look the same.
  if (!qEnvironmentVariableIsSet(name)) return std::nullopt;
  return qgetenv(name).toStdString();
}

}  // namespace

QtProcessFacts::QtProcessFacts()
    : filesFolder_(PrepareFilesFolder(
          ToPath(QCoreApplication::applicationDirPath()), InstalledProgramFolders(),
          {EnvironmentValue("XDG_CONFIG_HOME"), EnvironmentValue("HOME")})) {}

std::filesystem::path QtProcessFacts::ProgramFolder() const { return filesFolder_; }

QDateTime QtProcessFacts::Now() const { return QDateTime::currentDateTime(); }

VersionNumbers QtProcessFacts::Version() const { return ProgramVersion(); }

}  // namespace velmora
