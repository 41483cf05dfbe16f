#pragma once

#include <QDateTime>
#include <filesystem>

namespace velmora {

struct VersionNumbers {
  int major = 1;
  int minor = 0;
  int revision = 3;
};

// What the windows ask of the running process. Tests pass a temporary folder and a fixed time.
class ProcessFacts {
 public:
  virtual ~ProcessFacts() = default;

  // The folder of the running program, where its settings and category files live.
  virtual std::filesystem::path ProgramFolder() const = 0;
  virtual QDateTime Now() const = 0;
  virtual VersionNumbers Version() const = 0;
};

}  // namespace velmora
