#pragma once

#include <QDateTime>
#include <filesystem>

#include "core/program/program_files.h"
#include "core/program/version_numbers.h"

namespace velmora {

// What the windows ask of the running process. Tests pass a temporary folder and a fixed time.
class ProcessFacts {
 public:
  virtual ~ProcessFacts() = default;

  // The folder where the program keeps its category and settings files and the files beside
  // them (see core/program/files_folder.h).
  virtual std::filesystem::path ProgramFolder() const = 0;
  // The program's own files there.
  ProgramFiles Files() const { return ProgramFiles(ProgramFolder()); }
  virtual QDateTime Now() const = 0;
  virtual VersionNumbers Version() const = 0;
};

}  // namespace velmora
