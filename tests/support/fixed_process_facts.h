#pragma once

#include <QDateTime>
#include <filesystem>

#include "ui/toolkit/process_facts.h"

namespace velmora::testing {

// Process facts for tests: a folder the test chose and a fixed moment.
class FixedProcessFacts : public ProcessFacts {
 public:
  FixedProcessFacts(std::filesystem::path folder, QDateTime now)
      : folder_(std::move(folder)), now_(std::move(now)) {}

  std::filesystem::path ProgramFolder() const override { return folder_; }
  QDateTime Now() const override { return now_; }
  VersionNumbers Version() const override { return {}; }

  void SetNow(QDateTime now) { now_ = std::move(now); }

 private:
  std::filesystem::path folder_;
  QDateTime now_;
};

}  // namespace velmora::testing
