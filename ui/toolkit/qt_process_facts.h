#pragma once

#include "ui/toolkit/process_facts.h"

namespace velmora {

// The facts of the running process: the executable's folder, the system clock, version 1.0.3.
class QtProcessFacts : public ProcessFacts {
 public:
  std::filesystem::path ProgramFolder() const override;
  QDateTime Now() const override;
  VersionNumbers Version() const override;
};

}  // namespace velmora
