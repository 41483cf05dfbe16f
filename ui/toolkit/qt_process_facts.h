#pragma once

#include "ui/toolkit/process_facts.h"

namespace velmora {

// The facts of the running process: the files folder chosen for the executable's folder at
// start-up, the system clock and the version of this build.
class QtProcessFacts : public ProcessFacts {
 public:
  // Needs the application object, which knows the executable's folder.
  QtProcessFacts();

  std::filesystem::path ProgramFolder() const override;
  QDateTime Now() const override;
  VersionNumbers Version() const override;

 private:
  std::filesystem::path filesFolder_;
};

}  // namespace velmora
